#pragma once

#include "platform/scene/behaviour.h"

namespace quorva {

namespace detail {
class Dynamics;
}

enum class ForceMode {
  Force,           ///< Newtons, for the length of the next physics step.
  Acceleration,    ///< Likewise, whatever the mass.
  Impulse,         ///< Newton seconds, at once.
  VelocityChange,  ///< Likewise, whatever the mass.
};

/// Lets gravity, forces, contacts and joints move its object, whose origin is the centre of mass. Setting the
/// transform puts the body there. Fields may be changed at any time.
class Rigidbody final : public Behaviour {
 public:
  /// In world space. A kinematic body ignores it.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

  float mass = 1;
  float drag = 0;  ///< The share of its speed that it loses in a second, while that is small.
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;  ///< Only its transform moves it. It pushes others, and its velocities fall to zero.
  Vec3 velocity;
  Vec3 angularVelocity;  ///< Radians a second, about world axes.

 private:
  friend class detail::Dynamics;

  void OnEnable() override;
  void OnDisable() override;

  Vec3 acceleration_;  ///< For the next step.

  QUORVA_DESCRIBE(Rigidbody, Behaviour,
                  Fields(mass, drag, angularDrag, useGravity, isKinematic, velocity, angularVelocity));
};

}  // namespace quorva
