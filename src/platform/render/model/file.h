#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/media/image.h"
#include "platform/render/model/accessor.h"

namespace quorva::gltf {

/// Parses a ".glb" or ".gltf" file. `readBeside` gives another file that it names, and is the only way to one.
/// Images are left encoded.
std::shared_ptr<const tinygltf::Model> Parse(ByteView bytes, std::function<Bytes(const std::string&)> readBeside);

/// A file parsed, and the pictures of its images decoded, by image index: all that needs no asset, so that it may be
/// done on a worker. An image that does not decode is left out, for the build to decode and report.
struct Decoded {
  std::shared_ptr<const tinygltf::Model> file;
  std::map<int, Image> images;
};
Decoded Decode(ByteView bytes, std::function<Bytes(const std::string&)> readBeside);

}  // namespace quorva::gltf
