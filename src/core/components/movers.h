#pragma once

#include "platform/scene/behaviour.h"

namespace quorva {
class Rigidbody;
}  // namespace quorva

/// Behaviours that keep their object moving. Angles are in degrees, and speeds for each second.
namespace quorva::core {

QUORVA_ENUM(Space, World, Self);

class ConstantTransform final : public Behaviour {
  void Update() override;

  Vec3 translation;
  Space translationSpace = Space::World;
  Vec3 rotation;
  Space rotationSpace = Space::World;

  QUORVA_DESCRIBE(ConstantTransform, Behaviour, Fields(translation, translationSpace, rotation, rotationSpace));
};

/// Adds to its local Euler angles.
class LocalRotater final : public Behaviour {
  void Update() override;

  Vec3 EulerSpeed;

  QUORVA_DESCRIBE(LocalRotater, Behaviour, Fields(EulerSpeed));
};

/// Turns about the vertical in equal steps, easing into each.
class StepRotation final : public Behaviour {
 public:
  void Rotate();

 private:
  void Update() override;

  int segments = 4;
  float delay = 0.25f;
  float turned_ = 0;  ///< The fraction of a full turn.
  float sinceStep_ = 0;
  Quat targetRotation;

  QUORVA_DESCRIBE(StepRotation, Behaviour, Fields(segments, delay), Methods(Rotate));
};

/// Makes its physics body trail behind its own movement, and spring toward a point. The body on its own object is
/// found when it wakes, and again only once that one is gone; a frame without one throws.
class Structural final : public Behaviour {
  void Awake() override;
  void Update() override;

  float structural_force = 0.05f;
  Ref<Transform> point;
  Vec3 structural_Dir;  ///< Where it was at the last sample.
  Ref<Rigidbody> temp;
  float sinceSample_ = 0;

  QUORVA_DESCRIBE(Structural, Behaviour, Fields(structural_force, point));
};

}  // namespace quorva::core
