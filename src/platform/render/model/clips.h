#pragma once

#include <span>

#include "platform/render/model/accessor.h"
#include "platform/render/model_clip.h"

namespace quorva::gltf {

/// `paths` has each node's path from the model's root; channels of a node without one are left out.
std::vector<ModelClip> ReadClips(const tinygltf::Model& file, std::span<const std::string> paths);

}  // namespace quorva::gltf
