#pragma once

#include <functional>
#include <optional>

#include "platform/animation/animation_curve.h"
#include "platform/scene/transform.h"

namespace quorva {

/// What a curve drives in a scene, seen as four numbers.
struct AnimatedProperty {
  /// Nothing if the object, the component or the property is not there.
  static std::optional<AnimatedProperty> Find(const Transform& root, const AnimationCurve& curve);

  Ref<Object> target;  ///< Neither function may run once it is gone.
  std::function<Vec4()> read;
  std::function<void(Vec4)> write;
  bool isRotation = false;  ///< A quaternion, also for a curve of Euler angles.
};

}  // namespace quorva
