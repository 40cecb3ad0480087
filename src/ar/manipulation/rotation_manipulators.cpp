/*
 * Turns finger movement into yaw about the up axis. Each step applies just the latest movement, so
 * no angle is stored between steps, and drags are measured in inches to feel alike on screens of
 * any density.
 */
#include "ar/manipulation/rotation_manipulators.h"

#include "ar/session/ar_camera_manager.h"
#include "platform/render/camera.h"

namespace quorva::ar {

float YawOfDrag(const DragGestureCustom& gesture) {
  constexpr float k_RotationRateDegreesDrag = 50;
  // Half an inch to the right gives -25 degrees.
  return -k_RotationRateDegreesDrag * TouchUtility::PixelsToInches(gesture.Delta().x);
}

void RotateManipulatorForQuorvaAR::OnContinueManipulation(DragGestureCustom& gesture) {
  const bool mirrored = ARCameraManager::ARCameraDir() == EDeviceCameraDir::FrontFacing;
  target_T->Rotate(kUp * (mirrored ? -YawOfDrag(gesture) : YawOfDrag(gesture)));
}

void RotationManipulatorCustom::OnContinueManipulation(DragGestureCustom& gesture) {
  // Levelled, so that "sideways" stays along the horizon when the phone is rolled.
  const Ref<Transform> camera = Camera::Main()->GetTransform();
  // Taking the levelled view out of the camera's rotation is meant to leave its roll, which then
  // turns the drag.
  const Quat level = Inverse(LookRotation(camera->TransformPoint(kForward))) * camera->Rotation();
  const float inches = TouchUtility::PixelsToInches((level * Vec3(gesture.Delta(), 0)).x);
  GetTransform()->Rotate(kUp * (-k_RotationRateDegreesDrag * inches));
}

void RotationManipulatorCustom::OnContinueManipulation(TwistGestureCustom& gesture) {
  // A twist of 10 degrees turns the object by -25.
  GetTransform()->Rotate(kUp * (-k_RotationRateDegreesTwist * gesture.DeltaRotation()));
}

}  // namespace quorva::ar
