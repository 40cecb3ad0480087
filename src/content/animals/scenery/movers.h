#pragma once

#include "platform/base/ordered_map.h"
#include "platform/render/light.h"
#include "platform/scene/transform.h"

namespace quorva::animals {

/// Keeps its object on a level circle in its parent's space, facing the way that it goes.
class RotatePath final : public Behaviour {
 public:
  void Start_Path() { isStartPath = true; }
  void Pause_Path() { isStartPath = false; }
  void Reset_Path();
  static float CalculateAngle(Vec3 from, Vec3 to) { return SignedAngle(from, to, kUp); }

 private:
  void LateUpdate() override;
  void MoveTo(float degrees);

  Vec3 OffsetPos;
  float Radius = 1;  ///< Grows with the object's scale.
  float factor = 1;  ///< Degrees a second.
  float degree = 0;
  bool isStartPath = false;

  QUORVA_DESCRIBE(RotatePath, Behaviour, Fields(OffsetPos, Radius, factor, degree, isStartPath),
                  Methods(Start_Path, Pause_Path, Reset_Path));
};

/// Spins its object by so many degrees in each frame, however long that is.
class Rotation final : public Behaviour {
  void Update() override;

  float xForceDirection = 0;
  float yForceDirection = 0;
  float zForceDirection = 0;
  float speedMultiplier = 1;
  bool worldPivote = false;  ///< About the world's axes, not its own.

  QUORVA_DESCRIBE(Rotation, Behaviour,
                  Fields(xForceDirection, yForceDirection, zForceDirection, speedMultiplier, worldPivote));
};

/// Whenever its object's scale changes, gives the lights under it their first ranges times that scale.
class PointLightController final : public Behaviour {
  void Awake() override;
  void LateUpdate() override;

  OrderedMap<Ref<Light>, float> lightListByOriginRange;
  float beforeScale = 1;

  QUORVA_DESCRIBE(PointLightController, Behaviour);
};

}  // namespace quorva::animals
