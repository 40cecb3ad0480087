#pragma once

#include <string>

#include "platform/assets/asset_source.h"
#include "platform/scene/transform.h"

/// The inside of reading authored JSON; not for use outside the assets facility.
namespace quorva::detail {

/// The reading of one authored file.
class Document final : public ReadContext {
 public:
  Document(AssetSource& source, std::string path) : source_(source), path_(std::move(path)) {}

  /// An empty asset of the class in the JSON's "$type", or else of `otherwise`.
  static AssetRef<Asset> Create(const Json& json, const std::type_info& otherwise);
  void Fill(Asset& asset, const Json& json);

  AssetRef<Asset> FindAsset(const Json& json, AssetKind wanted);
  Ref<Object> FindObject(std::string_view path, bool (*fits)(Object&)) override;
  Value FindAnyAsset(const Json& json) override;

 private:
  friend class TreeReader;

  AssetSource& source_;
  std::string path_;
  Ref<Transform> root_;     ///< Of the tree being read, if any.
  Ref<Transform> current_;  ///< The object whose components are being read.
};

}  // namespace quorva::detail
