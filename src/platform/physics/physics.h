#pragma once

#include <limits>
#include <optional>

#include "platform/physics/collider.h"
#include "platform/scene/layer.h"

namespace quorva {

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// The current scene's physics. The length of a step is `Time::FixedDelta`.
class Physics final {
 public:
  Physics() = delete;

  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  /// The nearest enabled collider, triggers included, as the transforms stand now. A ray does not hit the solid in
  /// which it starts.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                           LayerMask layers = LayerMask::All());

  /// 9.81 m/s² downward unless set.
  static Vec3 Gravity();
  static void SetGravity(Vec3 gravity);
};

}  // namespace quorva
