#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/render/mesh_data.h"
#include "platform/render/model/accessor.h"
#include "platform/render/texture_2d.h"

namespace quorva::gltf {

/// Parses a ".glb" or ".gltf" file. `readBeside` gives another file that it names, and is the only way to one.
/// Images are left encoded.
/// `imageFiles`, if given, receives the name that each image was read by from beside the file, by image index.
std::shared_ptr<const tinygltf::Model> Parse(ByteView bytes, std::function<Bytes(const std::string&)> readBeside,
                                             std::map<int, std::string>* imageFiles = nullptr);

/// A mesh read, checked and measured where the file was decoded.
struct ReadyMesh {
  MeshData data;
  Bounds bounds;
};

/// A file parsed, and what of it needs no asset made ready, so that it may be done on a worker: the pictures of its
/// images by image index, and the meshes of its nodes by mesh and skin. What fails there is left out, for the build to
/// make again and report.
struct Decoded {
  std::shared_ptr<const tinygltf::Model> file;
  std::map<int, std::shared_ptr<TexturePixels>> images;
  std::map<std::pair<int, int>, ReadyMesh> meshes;
};
/// `pictureBeside` gives the picture of a file beside the model, if it was already decoded, to be shared.
Decoded Decode(ByteView bytes, std::function<Bytes(const std::string&)> readBeside,
               std::function<std::shared_ptr<TexturePixels>(const std::string&)> pictureBeside);

}  // namespace quorva::gltf
