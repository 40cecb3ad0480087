/*
 * While enabled, the component listens to the AR system's pose signal and copies the frame's
 * camera pose into its transform.
 */
#include "platform/device/pose_driver.h"

#include "platform/device/ar_system.h"
#include "platform/device/frame.h"
#include "platform/device/session.h"

namespace quorva {

void PoseDriver::OnEnable() { ARSystem::Get().poseUpdated.Connect(this, &PoseDriver::FollowFrame); }

void PoseDriver::OnDisable() { ARSystem::Get().poseUpdated.DisconnectAll(this); }

void PoseDriver::FollowFrame() {
  const Pose pose = Frame::CameraPose();
  const bool known = Session::IsTracking();
  // Both flags come from one tracking state, so without tracking the base SetLocalTransform writes
  // nothing and the transform keeps its last pose.
  SetLocalTransform(pose.position, pose.rotation, {.position = known, .rotation = known});
}

void PoseDriver::SetLocalTransform(Vec3 newPosition, Quat newRotation, PoseDataFlags flags) {
  if (flags.rotation && trackingType != PoseTrackingType::PositionOnly) GetTransform()->SetLocalRotation(newRotation);
  if (flags.position && trackingType != PoseTrackingType::RotationOnly) GetTransform()->SetLocalPosition(newPosition);
}

}  // namespace quorva
