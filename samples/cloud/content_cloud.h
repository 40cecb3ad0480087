#pragma once

#include <filesystem>
#include <string>

#include "samples/cloud/local_server.h"

namespace quorva::samples {

/// The content cloud on this machine. It serves a folder of products, as `ProductPacker` writes them, and reads that
/// folder anew for every request:
///
///     <id>/product.json       the product's record, whose `fileID` is the folder's name
///     <id>/files/<fileSeq>    its archives and objects
///     <id>@<version>/...      the same for a version other than the current one
///     global_text.csv         the player's texts
///     volumetric/...          volumetric captures and streams, served as they lie under "/volumetric/"
///
/// It answers the product list, the records and the files, and stands in for the content server too. More routes can be
/// added, and any answer spoiled.
class ContentCloud final : public LocalServer {
 public:
  /// With a `key`, it refuses every request that brings another.
  explicit ContentCloud(std::filesystem::path products, std::string key = {});

  /// A node's meta information that names one of its volumetric files by path ("/volumetric/...") as an address of
  /// this cloud; any other as it is.
  std::string CompleteMetaInfo(const std::string& metaInfo) const;
};

}  // namespace quorva::samples
