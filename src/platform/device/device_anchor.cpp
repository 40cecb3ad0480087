/*
 * Binds a scene object to an anchor point: `Create` places it, and `Follow` then compares the
 * point with the last pose and tracking state at each `trackablesUpdated`, passing on only
 * differences.
 */
#include "platform/device/device_anchor.h"

#include "platform/device/ar_system.h"

namespace quorva {

Ref<DeviceAnchor> DeviceAnchor::Create(Shared<AnchorPoint> point) {
  const Ref<DeviceAnchor> anchor = SceneObject::Create("Anchor")->AddComponent<DeviceAnchor>();
  // Read before `point` is moved from on the next line.
  anchor->pose_ = point->centerPose;
  anchor->point_ = std::move(point);
  anchor->GetTransform()->SetWorldPose(anchor->pose_);
  // Not a behaviour's update, which would stop with the object.
  ARSystem::Get().trackablesUpdated.Connect(anchor, &DeviceAnchor::Follow);
  return anchor;
}

void DeviceAnchor::Follow() {
  if (pose_ != point_->centerPose) {
    pose_ = point_->centerPose;
    GetTransform()->SetWorldPose(pose_);
  }
  if (tracking_ != point_->IsTracking()) {
    tracking_ = !tracking_;
    Owner()->SetActive(tracking_);
  }
}

}  // namespace quorva
