/*
 * Carries a dragged target from the first touch to its resting place. The gesture handlers choose
 * a goal in the main anchor's space, and on a plane the per-frame update glides the target toward
 * it, so the two sides meet only in the desired position and the flags. A release either moves the
 * anchor under the target or sends the target back to its start. Without planes the drag writes
 * the target's position directly.
 */
#include "ar/manipulation/translation_manipulators.h"

#include "ar/session/ar_camera_manager.h"
#include "core/bus/message_customer.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "platform/render/camera.h"

namespace quorva::ar {
namespace {

constexpr float k_DiffThreshold = 0.01f;

// Asked for anew at each use, because landing replaces the anchor. Null when there is none, so
// callers check it.
Ref<Transform> MainAnchor() {
  const auto anchor =
      core::MessageCustomer_Base::SendUniqueEventMessage<Ref<SceneObject>>(core::C_ARPlaneTracking::Req_U_MainAnchor);
  return anchor ? anchor->GetTransform() : nullptr;
}

/// A world vector in the space that `target` would have at scale 1, facing the camera. It keeps only its yaw.
Vec3 InFacingSpace(Transform& target, Vec3 vector) {
  const float yaw = target.LocalEulerAngles().y;
  const Vec3 scale = target.LocalScale();
  // The target itself is turned and rescaled for the measurement, then put back before returning.
  // Left at scale 2, it would report a shift at half its length and trail behind the finger.
  target.SetLocalEulerAngles(kUp * -180.0f);
  target.SetLocalScale(Vec3(1));
  const Vec3 local = target.InverseTransformVector(vector);
  target.SetLocalEulerAngles(kUp * yaw);
  target.SetLocalScale(scale);
  return local;
}

}  // namespace

template <class Base>
void AnchoredTranslationManipulator<Base>::OnEnable() {
  Base::OnEnable();
  if (!this->target_T) return;
  m_DesiredLocalPosition = m_StartPostion = this->target_T->LocalPosition();
  isMoving_ = true;
}

template <class Base>
void AnchoredTranslationManipulator<Base>::Update() {
  Base::Update();
  UpdatePosition();
}

template <class Base>
bool AnchoredTranslationManipulator<Base>::CanStartManipulationForGesture(DragGestureCustom&) {
  this->Select();
  return true;
}

template <class Base>
void AnchoredTranslationManipulator<Base>::OnStartManipulation(DragGestureCustom&) {
  ColorMarker(false);
  // The start is kept for two uses: a failed landing returns to it, and a slide adds its whole
  // shift to it.
  m_StartPostion = this->target_T->LocalPosition();
  if (const Ref<Transform> anchor = MainAnchor()) m_GroundingPlaneHeight = anchor->Position().y;
  this->onStart();
  isMoving_ = true;
}

template <class Base>
void AnchoredTranslationManipulator<Base>::OnContinueManipulation(DragGestureCustom& gesture) {
  if (!IsCanMovement) return;
  m_bActive = true;
  if (SpawnType() == ESpawnerType::NOPLANE) return SlideAlongScreen(gesture);
  // Each step begins without a hit, so a landing found earlier in the drag does not count once the
  // finger has left it.
  m_bHit = false;
  if (const Ref<Transform> anchor = MainAnchor()) HoverOverPlanes(*anchor, gesture.Position());
  ShowMarker(true);
  ColorMarker(!m_bHit);
}

template <class Base>
void AnchoredTranslationManipulator<Base>::OnEndManipulation(DragGestureCustom&) {
  m_bActive = true;
  if (SpawnType() == ESpawnerType::NOPLANE) return;
  isMoving_ = false;
  ShowMarker(false);
  // After landing, the target belongs to the new anchor, whose origin is the landing point, so its
  // goal is zero. If there was no hit or no anchor could be made, the goal is the start of the
  // drag.
  m_DesiredLocalPosition = m_bHit && Reanchor() ? Vec3(0) : m_StartPostion;
}

template <class Base>
void AnchoredTranslationManipulator<Base>::HoverOverPlanes(const Transform& anchor, Vec2 screenPoint) {
  const ARPlacement placement = TransformationUtility_QuorvaAR::GetBestPlacementPosition({
      .currentAnchorPosition = anchor.Position(),
      .screenPos = screenPoint,
      .groundingPlaneHeight = m_GroundingPlaneHeight,
      .translationMode = ObjectTranslationMode,
      .isDistanceLimit = IsMinDistanceLimit,
      .AnchorUpDir = anchor.Up(),
      .MinDistance = MinTranslationDistance,
  });
  if (placement.bLimitOver || !placement.HoveringPosition) return;
  // The goal follows the finger even where nothing can be put down; only a placement position also
  // counts as a hit.
  m_DesiredLocalPosition = anchor.InverseTransformPoint(*placement.HoveringPosition);
  if (!placement.PlacementPosition) return;
  m_bHit = true;
  m_LastPlacement = placement;
  // The next step searches from the height of the plane just found, so the target can pass from
  // floor to table.
  m_GroundingPlaneHeight = placement.UpdatedGroundingPlaneHeight;
  OnLandingFound(placement, m_DesiredLocalPosition);
}

template <class Base>
void AnchoredTranslationManipulator<Base>::SlideAlongScreen(const DragGestureCustom& gesture) {
  const Camera& camera = *ARCameraManager::ARCamera();
  Transform& target = *this->target_T;
  // Both finger points are projected at the same depth, so their difference is the drag alone.
  const auto underFinger = [&](Vec2 point) { return camera.ScreenToWorldPoint(Vec3(point, m_StartPostion.z)); };
  const Vec3 shift = InFacingSpace(target, underFinger(gesture.Position()) - underFinger(gesture.StartPosition()));

  const Vec3 before = target.LocalPosition();
  // At a yaw of -180 the target's x axis runs against its parent's, hence the minus sign. The
  // shift covers the whole drag, so it is added to the start and not to the last position.
  target.SetLocalPosition(m_StartPostion + Vec3(-shift.x, shift.y, shift.z));
  const float screenHeight = camera.WorldToScreenPoint(Target2D ? Target2D->Position() : target.Position()).y;
  // The position has to be tried before its screen height is known. A step that ends below the bar
  // is undone whole, its sideways part included.
  if (screenHeight < static_cast<float>(core::ResizingUIForNotch::NativeBottomUIpx())) target.SetLocalPosition(before);
}

template <class Base>
bool AnchoredTranslationManipulator<Base>::Reanchor() {
  const Ref<Transform> anchor = MainAnchor();
  if (!anchor) return false;
  const Pose pose = m_LastPlacement.LandingPose(*anchor, MaxTranslationDistance);
  return m_LastPlacement.Create_Anchor(pose, anchor->Parent(), this->target_T);
}

template <class Base>
void AnchoredTranslationManipulator<Base>::UpdatePosition() {
  if (!m_bActive || SpawnType() != ESpawnerType::PLANE || !this->target_T) return;
  OnTravel(m_DesiredLocalPosition);
  m_bActive = !TransformationUtility_QuorvaAR::Glide(*this->target_T, m_DesiredLocalPosition, k_DiffThreshold);
  // A finger that rests lets the target reach its goal in the middle of a drag. The moving flag is
  // still set then, so the end is reported only after the release.
  if (!m_bActive && !isMoving_) this->onEnd();
}

template <class Base>
void AnchoredTranslationManipulator<Base>::ShowMarker(bool isOn) {
  if (m_cSelectionManipulator) m_cSelectionManipulator->Set_Visualization(isOn);
}

template <class Base>
void AnchoredTranslationManipulator<Base>::ColorMarker(bool isMoveLimit) {
  if (m_cSelectionManipulator) m_cSelectionManipulator->Set_VisualizationStatus(isMoveLimit);
}

// The members are defined in this source file, so a new base needs its own line here and its
// extern twin in the header.
template class AnchoredTranslationManipulator<ManipulatorCustom>;
template class AnchoredTranslationManipulator<ManipulatorForARMap>;

}  // namespace quorva::ar
