#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/model/accessor.h"

namespace quorva::gltf {

/// Parses a ".glb" or ".gltf" file. `readBeside` gives another file that it names, and is the only way to one.
/// Images are left encoded.
std::shared_ptr<const tinygltf::Model> Parse(ByteView bytes, std::function<Bytes(const std::string&)> readBeside);

}  // namespace quorva::gltf
