#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/transform.h"

namespace quorva::animals {

/// The first bone under `root`, depth first, whose name fits. An object with a renderer is no bone: a model's meshes
/// are often named after the bones that move them.
Ref<Transform> FindBoneBelow(Ref<Transform> root, const std::function<bool(std::string_view name)>& fits);

/// What to hang something on: the object called `name` (if that is empty, `fallback`), or else a new child of `root`
/// called `fallback`, which is the scene's and goes with `root`.
Ref<Transform> FindOrMakeMount(Ref<Transform> root, const std::string& name, const std::string& fallback);

}  // namespace quorva::animals
