#include "core/components/target_tracking.h"

namespace quorva::core {

void TargetTrackingWithYOffset::Awake() {
  if (target) StartTracking(target);
}

void TargetTrackingWithYOffset::StartTracking(Ref<Transform> newTarget) {
  target = newTarget;
  yOffset = TargetInParentSpace().y - GetTransform()->LocalPosition().y;
  isStart = true;
}

void TargetTrackingWithYOffset::Update() {
  if (!isStart || !target) return;
  GetTransform()->SetRotation(target->Rotation());
  GetTransform()->SetLocalPosition(TargetInParentSpace() - kUp * yOffset);
}

Vec3 TargetTrackingWithYOffset::TargetInParentSpace() const {
  const Ref<Transform> parent = GetTransform()->Parent();
  return parent ? parent->InverseTransformPoint(target->Position()) : target->Position();
}

}  // namespace quorva::core
