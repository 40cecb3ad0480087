#pragma once

#include <map>

#include "platform/media/image.h"
#include "platform/render/material.h"
#include "platform/render/model/accessor.h"

namespace quorva::gltf {

/// Makes a file's materials and the textures that they use, each once.
class Materials final {
 public:
  /// The images of `file` must hold their encoded bytes, unless they lie in a buffer.
  /// Pictures in `decoded`, by image index, are taken from it rather than decoded again.
  explicit Materials(const tinygltf::Model& file, const std::map<int, Image>* decoded = nullptr)
      : file_(file), decoded_(decoded) {}

  /// A negative index gives the default material.
  AssetRef<Material> Get(int index);

 private:
  AssetRef<Material> Make(int index);
  AssetRef<Texture> GetTexture(int index);

  const tinygltf::Model& file_;
  const std::map<int, Image>* decoded_;
  std::map<int, AssetRef<Material>> materials_;
  std::map<int, AssetRef<Texture>> textures_;
};

}  // namespace quorva::gltf
