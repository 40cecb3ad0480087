#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/scene/task.h"

namespace quorva {

struct CatalogBundle {
  /// Among the `Resources`; or, with a `url`, the name under which it is cached, which changes with its content.
  std::string file;
  std::string url;
  std::int64_t size = 0;  ///< Bytes to download.
  std::vector<std::string> labels;

  QUORVA_DESCRIBE(CatalogBundle, void, Fields(file, url, size, labels));
};

/// Bundles that are asked for by label, whether they ship with the player or are downloaded when needed.
/// Everything throws on failure, and for a label that no bundle has.
class Catalog final : public Asset {
 public:
  /// The bytes of the label's bundles that are not on the device.
  std::int64_t DownloadSize(const std::string& label) const;
  Task Download(const std::string& label) const { return DownloadAll(Labelled(label)); }

  /// The listed assets of the label's bundles, in order and under their listed names. Downloads what is missing.
  TaskOf<std::vector<AssetRef<Asset>>> LoadAll(const std::string& label) const { return Load(Labelled(label)); }

 private:
  std::vector<CatalogBundle> Labelled(const std::string& label) const;
  static Task DownloadAll(std::vector<CatalogBundle> wanted);
  static TaskOf<std::vector<AssetRef<Asset>>> Load(std::vector<CatalogBundle> wanted);

  std::vector<CatalogBundle> bundles;

  QUORVA_DESCRIBE(Catalog, Asset, Fields(bundles));
};

}  // namespace quorva
