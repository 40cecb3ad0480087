/*
 * Carries out the map's own gesture steps: it logs the drag, yaws the map, and raises its first
 * child within soft height limits. For elevation two methods share the local height: the drag may
 * push it past the limits by `limitDistance`, and `LateUpdate` draws it back.
 */
#include "ar/manipulation/map_manipulators.h"

#include "ar/manipulation/rotation_manipulators.h"
#include "ar/session/ar_camera_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"

namespace quorva::ar {
namespace {

constexpr float kHeightPerInch = 0.1875f;
constexpr float kHeightPerInchBeyondLimits = 0.25f;
constexpr float kHeightSpringSpeed = 8;

}  // namespace

// Both positions of the placement must be set, since they are dereferenced for the log.
void TranslationManipulatorForARMap::OnLandingFound(const ARPlacement& placement, Vec3 localGoal) {
  LogInfo("Transtion HoveringPosition: {},PlacementPosition : {}", ToString(*placement.HoveringPosition),
          ToString(*placement.PlacementPosition));
  LogInfo("Transtion m_DesiredLocalPosition: {}", ToString(localGoal));
}

void TranslationManipulatorForARMap::OnTravel(Vec3 localGoal) {
  LogInfo("Transtion m_DesiredLocalPosition : {}", ToString(localGoal));
}

void RotateManipulatorForARMap::OnContinueManipulation(DragGestureCustom& gesture) {
  target_T->Rotate(kUp * YawOfDrag(gesture));
}

void ScaleManipulatorForARMap::DestoryAnimator() { Destroy(GetComponent<Animator>()); }

void ElevationManipulatorForARMap::OnContinueManipulation(DragGestureCustom& gesture) {
  LogInfo("== ele");
  const float height = target_T->LocalPosition().y;
  // The rate follows the height before the step, so a step that crosses a limit still uses the
  // inner rate throughout.
  const float rate = height > maxPos || height < minPos ? kHeightPerInchBeyondLimits : kHeightPerInch;
  // The drag is turned from the camera's axes into world space and its vertical part alone is
  // used, so with the camera pointing straight down a drag raises nothing.
  const Vec3 worldDelta = ARCameraManager::ARCamera()->GetTransform()->TransformDirection(Vec3(gesture.Delta(), 0));
  const float raised = height + rate * TouchUtility::PixelsToInches(worldDelta.y);
  // With the default fields the height is held between -0.1 and 0.55.
  target_T->SetLocalPosition(kUp * Clamp(raised, minPos - limitDistance, maxPos + limitDistance));
}

void ElevationManipulatorForARMap::LateUpdate() {
  if (!target_T) return;
  const float height = target_T->LocalPosition().y;
  // Runs during a drag as well. Within the limits the clamp returns the height itself and nothing
  // moves. From 0.55 with a maximum of 0.45, a frame of 0.0125 s covers a tenth of the gap and
  // gives 0.54.
  target_T->SetLocalPosition(kUp * Lerp(height, Clamp(height, minPos, maxPos), kHeightSpringSpeed * Time::Delta()));
}

}  // namespace quorva::ar
