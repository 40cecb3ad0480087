#pragma once

#include "platform/scene/behaviour.h"

namespace quorva::core {

/// Follows a target's pose, as far below it as it was at the start.
class TargetTrackingWithYOffset final : public Behaviour {
 public:
  void StartTracking(Ref<Transform> newTarget);

 private:
  void Awake() override;
  void Update() override;
  Vec3 TargetInParentSpace() const;

  Ref<Transform> target;
  float yOffset = 1.248f;
  bool isStart = false;

  QUORVA_DESCRIBE(TargetTrackingWithYOffset, Behaviour, Fields(target, yOffset), Methods(StartTracking));
};

}  // namespace quorva::core
