#pragma once

#include <vector>

#include "platform/assets/asset_source.h"
#include "platform/assets/template.h"

namespace quorva {

namespace gltf {
struct Decoded;
}

/// A glTF 2.0 file as a template: a root named as the file, with the file's nodes below it. Its clips, meshes and
/// materials are its parts, by their names. Its x is negated, which makes it left-handed.
class Model final : public Template {
 public:
  /// Throws when the file is broken.
  explicit Model(const AssetFile& file);

  /// What needs no asset: the parsed file, its pictures (shared with those decoded ahead beside it) and its meshes,
  /// for `RegisterAssetDecoder`.
  static gltf::Decoded DecodeAhead(const AssetFile& file);

  /// An empty name gives the first part of the wanted kind.
  AssetRef<Asset> FindPart(std::string_view name, AssetKind wanted) override;

 private:
  void OnDestroy() override;

  std::vector<AssetRef<Asset>> parts_;
};

}  // namespace quorva
