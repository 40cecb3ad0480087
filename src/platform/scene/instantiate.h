#pragma once

#include <concepts>

#include "platform/scene/transform.h"

namespace quorva {

/// Copies an object with all under it, names the copy after it plus "(Clone)", and wakes it before returning.
/// The copy has the original's local pose, or the given world pose. Only described fields are copied.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent = {});
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Pose& worldPose, Ref<Transform> parent = {});

/// Copies the component's object, and returns the copy's component of that class.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = {}) {
  return Instantiate(original->Owner(), parent)->template GetComponent<T>();
}

}  // namespace quorva
