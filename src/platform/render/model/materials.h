#pragma once

#include <map>
#include <memory>

#include "platform/render/material.h"
#include "platform/render/model/accessor.h"
#include "platform/render/texture_2d.h"

namespace quorva::gltf {

/// Makes a file's materials and the textures that they use, each once.
class Materials final {
 public:
  /// The images of `file` must hold their encoded bytes, unless they lie in a buffer. Pictures in `decoded`, by image
  /// index, are taken from it rather than decoded again.
  Materials(const tinygltf::Model& file, std::map<int, std::shared_ptr<TexturePixels>>& decoded);

  /// A negative index gives the default material.
  AssetRef<Material> Get(int index);

 private:
  AssetRef<Material> Make(int index);
  AssetRef<Texture> GetTexture(int index);

  TexturePixels PixelsOf(int image);

  const tinygltf::Model& file_;
  std::map<int, std::shared_ptr<TexturePixels>>& decoded_;
  std::map<int, int> users_;  ///< Of each image, the textures that have yet to take it.
  std::map<int, AssetRef<Material>> materials_;
  std::map<int, AssetRef<Texture>> textures_;
};

}  // namespace quorva::gltf
