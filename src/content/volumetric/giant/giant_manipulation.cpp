/*
 * Lets a drag move the giant over detected planes, a pinch resize it and a tap select it. Each
 * step of a drag asks GetBestPlacementPosition for a hover point and a landing point and stores
 * them as desired values, towards which Glide moves the object frame by frame. When the drag ends
 * on a valid landing point, a new anchor is made there and the object moves under it; otherwise it
 * glides back to the old one. The translation therefore relies on the object's parent being its
 * anchor.
 */
#include "content/volumetric/giant/giant_manipulation.h"

#include <limits>

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/device/frame.h"
#include "platform/device/session.h"
#include "platform/render/camera.h"

namespace quorva::giant {
namespace TransformationUtility_GiantAR {
namespace {

constexpr float kMaxScreenTouchOffset = 0.4f;  ///< Inches.
constexpr float kHoverDistanceThreshold = 1;   ///< Metres.
constexpr float kDownRayOffset = 0.01f;

void Land(Placement& result, const TrackableHit& hit) {
  result.PlacementPosition = hit.pose.position;
  result.PlacementRotation = hit.pose.rotation;
  result.PlacementPlane = hit;
}

}  // namespace

// Horizontal accepts whatever is not vertical, so downward-facing planes pass too.
bool IsPlaneTypeAllowed(TranslationMode translationMode, DetectedPlaneType planeType) {
  switch (translationMode) {
    case TranslationMode::Any:
      return true;
    case TranslationMode::Vertical:
      return planeType == DetectedPlaneType::Vertical;
    case TranslationMode::Horizontal:
      return planeType != DetectedPlaneType::Vertical;
  }
  return false;
}

// With a limit of 2, a move of 5 ends 2 along the same direction. The infinite limit that the
// translation manipulator sets in Start lets each position through unchanged.
Vec3 LimitTranslation(Vec3 desiredPosition, Vec3 currentPosition, float maxTranslationDistance) {
  const Vec3 offset = desiredPosition - currentPosition;
  if (Length(offset) <= maxTranslationDistance) return desiredPosition;
  return currentPosition + Normalized(offset) * maxTranslationDistance;
}

// Tries the touched plane first, then the ground at groundingPlaneHeight. Both positions are set
// when the giant can land, HoveringPosition alone when the spot can be shown but not taken, and
// neither when there is no camera or nothing was met. Once set, isLimitOVer stays set, and the
// search still goes on.
Placement GetBestPlacementPosition(Vec3 currentAnchorPosition, Vec2 screenPos, float groundingPlaneHeight,
                                   float hoverOffset, TranslationMode translationMode, HitFlags flags,
                                   bool isDistanceLimit, std::optional<Vec3> AnchorUpDir, float MinDistance) {
  Placement result{.UpdatedGroundingPlaneHeight = groundingPlaneHeight};
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return result;
  const Ref<Transform> eye = camera->GetTransform();
  // Degrees by which the camera looks below the horizon: 90 straight down, 0 level, negative when
  // it looks up.
  const float a = 90 - Angle(eye->Forward(), -kUp);
  // The steeper the view, the larger the shift of the touch point: 45 degrees at 400 dpi give 0.5
  // * 0.4 * 400 = 80 pixels.
  const Vec2 touch = screenPos + Vec2(0, Clamp01(a / 90) * kMaxScreenTouchOffset * Screen::Dpi());
  // The hover shrinks towards a level view and close to the anchor: at 22.5 degrees and 0.5 m it
  // is 0.5 * 0.5, a quarter of hoverOffset.
  const float hover = hoverOffset * Clamp01(a / 45) *
                      Clamp01(Distance(eye->Position(), currentAnchorPosition) / kHoverDistanceThreshold);

  if (const std::optional<TrackableHit> hit = Frame::Raycast(touch, flags)) {
    const Vec3 point = hit->pose.position;
    // Provisional: where a check below refuses the plane, this remains the only position set,
    // which the caller reads as no landing place.
    result.HoveringPosition = Vec3(point.x, currentAnchorPosition.y, point.z);
    if (isDistanceLimit && hit->distance < MinDistance) {
      LogInfo("Log - Distance Limit!!");
      result.isLimitOVer = true;
    }
    const Shared<DetectedPlane> plane = hit->HitPlane();
    if (!plane) return LogInfo("Hit is not a plane."), result;
    if (!IsPlaneTypeAllowed(translationMode, plane->type)) return LogInfo("Plane type not allowed."), result;
    // Negative when the camera is behind the plane's surface.
    if (Dot(eye->Position() - point, hit->pose.Up()) < 0) {
      return LogInfo("Hit at back of the current DetectedPlane"), result;
    }
    // Walls and ceilings are landed on directly, without any hover.
    if (plane->type == DetectedPlaneType::Vertical || plane->type == DetectedPlaneType::HorizontalDownwardFacing) {
      result.HoveringPosition = point;
      Land(result, *hit);
      result.UpdatedGroundingPlaneHeight = point.y;
      return result;
    }
    if (plane->type != DetectedPlaneType::HorizontalUpwardFacing) return LogInfo("Not supported plane type."), result;
    if (a < 0) return result;
    result.HoveringPosition = point + kUp * hover;
    // Only a plane above the present ground is taken at once. For one at the same height or lower
    // the search continues, and a hit on the ground plane replaces this hover point.
    if (point.y > groundingPlaneHeight) {
      Land(result, *hit);
      result.UpdatedGroundingPlaneHeight = point.y;
      return result;
    }
  }

  if (a < 0) return result;
  const Ray ray = camera->ScreenPointToRay(touch);
  const Plane ground(AnchorUpDir.value_or(kUp), {0, groundingPlaneHeight, 0});
  const std::optional<float> along = ground.Raycast(ray);
  if (!along) return LogInfo("Log - Plane.Raycast Fail "), result;
  const Vec3 point = ray.PointAt(*along);
  result.HoveringPosition = point;
  if (isDistanceLimit && *along < MinDistance) {
    LogInfo("Log - Distance Limit!!");
    result.isLimitOVer = true;
  }
  // Looks for a detected plane under the point. The ray starts 1 cm higher, so that a plane
  // exactly at that height still lies ahead of it. The grounding height stays as passed in.
  if (const std::optional<TrackableHit> below = Frame::Raycast(Ray(point + kUp * kDownRayOffset, -kUp), flags)) {
    Land(result, *below);
    return result;
  }
  LogInfo("Log - Frame.RayCast Fail ");
  return result;
}

}  // namespace TransformationUtility_GiantAR

// Touch selection.

void Giant_ManipulatorMgr::Awake() {
  MiniAnimal_ManipulatorMgr::Awake();
  MainCamera = Camera::Main();
  if (MainCamera) target = MainCamera->GetTransform();
}

void Giant_ManipulatorMgr::Update() {
  // The giant follows the marker only while it is visible; a drag switches it on, and the drag's
  // end or DeSelect switches it off.
  if (Giant && SelectionVisualization && SelectionVisualization->ActiveSelf()) {
    const Ref<Transform> marker = SelectionVisualization->GetTransform();
    Giant->SetLocalPosition(marker->LocalPosition());
    if (Piv && target) {
      // Piv turns fully towards the camera, but only its y angle is passed on, so the marker faces
      // the viewer without tilting.
      Piv->LookAt(target->Position());
      const Vec3 angles = marker->LocalEulerAngles();
      marker->SetLocalEulerAngles({angles.x, Piv->LocalEulerAngles().y, angles.z});
    }
  }
  MiniAnimal_ManipulatorMgr::Update();
}

void Giant_ManipulatorMgr::DeSelect() {
  MiniAnimal_ManipulatorMgr::DeSelect();
  if (SelectionVisualization) SelectionVisualization->SetActive(false);
}

// Translation.

void GiantAR_TranslationManipulator::Start() {
  MaxTranslationDistance = std::numeric_limits<float>::infinity();
  GiantMgr = GetComponent<Giant_ManipulatorMgr>();
}

void GiantAR_TranslationManipulator::SetColor(Color color) {
  if (Mask) Mask->SetColor("_Color", color);
}

// Compares only the up directions. A rotation that differs just by a turn about up makes no
// difference, so the giant keeps its facing; a tilt beyond the threshold brings in the new
// rotation.
Quat GiantAR_TranslationManipulator::RotationFor(Quat rotation) const {
  const Quat own = GetTransform()->Rotation();
  return Length(rotation * kUp - own * kUp) > kDifferenceThreshold ? rotation : own;
}

bool GiantAR_TranslationManipulator::CanStartManipulationForGesture(ar::DragGestureCustom& gesture) {
  if (!isCanMovement) return false;
  // Claims the drag wherever it began, so the finger need not be on the giant.
  gesture.TargetObject = Owner();
  if (GiantMgr && GiantMgr->isSelect()) Select();
  return true;
}

void GiantAR_TranslationManipulator::OnStartManipulation(ar::DragGestureCustom&) {
  SetColor(Default_Color);
  // Each drag starts from the anchor's height, not from the height that the last drag ended with.
  if (const Ref<Transform> anchor = GetTransform()->Parent()) m_GroundingPlaneHeight = anchor->Position().y;
}

void GiantAR_TranslationManipulator::OnContinueManipulation(ar::DragGestureCustom& gesture) {
  const Ref<Transform> anchor = GetTransform()->Parent();
  if (!anchor) return;
  m_IsActive = isMoving = true;
  if (GiantMgr && GiantMgr->SelectionVisualization) GiantMgr->SelectionVisualization->SetActive(true);
  const Placement result = TransformationUtility_GiantAR::GetBestPlacementPosition(
      anchor->Position(), gesture.Position(), m_GroundingPlaneHeight, kHoverOffset, ObjectTranslationMode,
      HitFlags::PlaneWithinInfinity, true, anchor->Rotation() * kUp, kMinDistance);
  // Describes this step alone; OnEndManipulation goes by the value that the last step left.
  isHit = result.PlacementPosition.has_value();
  if (result.isLimitOVer) {
    LogInfo("Log - Distance Limit Call");
    SetColor(MoveLimitColor);
    // Too near: the desired values stay those of the last accepted step, and letting go here keeps
    // the old anchor.
    isHit = false;
    return;
  }
  if (result.HoveringPosition && result.PlacementPosition) {
    LogInfo("[ HoveringPosition.HasValue && PlacementPosition.HasValue ]");
    SetColor(Default_Color);
    Vec3 hover = *result.HoveringPosition, placement = *result.PlacementPosition;
    const float height = anchor->Position().y;
    if (hover.y != height) LogInfo("Hover Pos Resetting");
    if (placement.y != height) LogInfo("Placement Pos Resetting");
    // Both points take the anchor's height, so crossing a higher or lower plane neither lifts nor
    // sinks the giant.
    hover.y = placement.y = height;
    m_DesiredLocalPosition = anchor->InverseTransformPoint(hover);
    m_DesiredAnchorPosition = placement;
    m_GroundingPlaneHeight = result.UpdatedGroundingPlaneHeight;
    if (result.PlacementRotation) m_DesiredRotation = RotationFor(*result.PlacementRotation);
    if (result.PlacementPlane) m_LastHit = result.PlacementPlane;
  } else if (result.HoveringPosition) {
    // The giant still follows the finger here, but with isHit false a release brings it back to
    // its anchor.
    m_DesiredLocalPosition = anchor->InverseTransformPoint(*result.HoveringPosition);
    LogInfo("[ HoveringPosition.HasValue ] && !PlacementPosition.HasValue");
    SetColor(MoveLimitColor);
  } else {
    LogInfo("!HoveringPosition.HasValue && !PlacementPosition.HasValue");
    SetColor(MoveLimitColor);
  }
}

void GiantAR_TranslationManipulator::OnEndManipulation(ar::DragGestureCustom&) {
  isMoving = false;
  if (GiantMgr && GiantMgr->SelectionVisualization) GiantMgr->SelectionVisualization->SetActive(false);
  SetColor(Default_Color);
  LogInfo("Log - new Anchor Create!");
  const Ref<Transform> oldAnchor = GetTransform()->Parent();
  if (isHit && m_LastHit && oldAnchor) {
    const Vec3 position = TransformationUtility_GiantAR::LimitTranslation(
        m_DesiredAnchorPosition, oldAnchor->Position(), MaxTranslationDistance);
    const Pose pose{position, m_LastHit->pose.rotation};
    const Ref<Transform> anchor = Session::CreateAnchor(pose, m_LastHit->trackable)->GetTransform();
    anchor->SetParent(oldAnchor->Parent());
    // The object must leave the old anchor before that is destroyed, or it would be destroyed
    // along with it.
    GetTransform()->SetParent(anchor);
    Destroy(oldAnchor->Owner());
    m_DesiredRotation = RotationFor(pose.rotation);
  }
  // Zero is the anchor itself: the new one after a landing, else the old one. Setting m_IsActive
  // lets Glide cover the remaining way.
  m_DesiredLocalPosition = {};
  m_IsActive = true;
}

void GiantAR_TranslationManipulator::Update() {
  ManipulatorCustom::Update();
  if (m_IsActive) Glide();
}

void GiantAR_TranslationManipulator::Glide() {
  const Ref<Transform> self = GetTransform();
  const float step = Time::Delta() * kPositionSpeed;
  // Each frame covers a share of the remaining distance, so the motion slows near its goal. The
  // share alone would hardly ever arrive, hence the snap below the threshold, which also ends the
  // gliding.
  Vec3 position = Lerp(self->LocalPosition(), m_DesiredLocalPosition, step);
  if (Distance(position, m_DesiredLocalPosition) < kDifferenceThreshold) {
    position = m_DesiredLocalPosition;
    m_IsActive = false;
  }
  self->SetLocalPosition(position);
  self->SetRotation(Slerp(self->Rotation(), m_DesiredRotation, step));
  // How far the desired anchor position lies below the object, in its local units; a position
  // above it counts as 0.
  const float elevation = std::max(0.0f, -self->InverseTransformPoint(m_DesiredAnchorPosition).y);
  if (const auto selection = GetComponent<GiantAR_SelectionManipulator>()) selection->OnElevationChanged(elevation);
}

// Scale.

void GiantAR_ScaleManipulator::Awake() {
  // Must be stored before OnEnable overwrites both limits with scaled ones.
  authoredMin_ = TargetMinScale;
  authoredMax_ = TargetMaxScale;
}

void GiantAR_ScaleManipulator::OnEnable() {
  ManipulatorCustom::OnEnable();
  // From the authored limits each time, so that enabling it again does not multiply them once more.
  TargetMinScale = authoredMin_ * StartScale;
  TargetMaxScale = authoredMax_ * StartScale;
  // The ratio spans one unit of scale above the minimum. With authored limits 1 and 3 and a
  // StartScale of 2, the target limits are 2 and 6, and a ratio of 0.5 means a scale of 2.5.
  MinScale = TargetMinScale;
  MaxScale = MinScale + 1;
  ReadRatio();
}

// Reversed limits count as 0, so that ScaleAt gives MinScale and ReadRatio skips its division.
float GiantAR_ScaleManipulator::ScaleDelta() const {
  const float delta = MaxScale - MinScale;
  if (delta < 0) {
    LogError("minScale must be smaller than maxScale.");
    return 0;
  }
  return delta;
}

float GiantAR_ScaleManipulator::ScaleAt(float ratio) const {
  float over = 0;
  if (ratio > 1) over = ratio - 1;
  if (ratio < 0) over = ratio;
  // Excess beyond 0..1 counts less the further it goes: where abs(over) * kElasticity is 1 it adds
  // 0.5, where it is 3 it adds 0.75, and it never reaches 1. Without excess it is 0.
  const float elastic = (1 - 1 / (std::abs(over) * kElasticity + 1)) * Sign(over);
  return MinScale + (Clamp01(ratio) + elastic) * ScaleDelta();
}

void GiantAR_ScaleManipulator::ReadRatio() {
  const float delta = ScaleDelta();
  m_CurrentScaleRatio = delta > 0 ? (GetTransform()->LocalScale().x - MinScale) / delta : 0;
}

void GiantAR_ScaleManipulator::Apply() {
  // The clamp comes last, so elastic excess shows only as far as the target limits allow.
  GetTransform()->SetLocalScale(Vec3(std::clamp(ScaleAt(m_CurrentScaleRatio), TargetMinScale, TargetMaxScale)));
}

bool GiantAR_ScaleManipulator::CanStartManipulationForGesture(ar::PinchGestureCustom& gesture) {
  return IsSelected() && !gesture.TargetObject;
}

void GiantAR_ScaleManipulator::OnStartManipulation(ar::PinchGestureCustom&) {
  m_IsScaling = isScale = true;
  // Starts from the present scale, so that the pinch begins without a jump.
  ReadRatio();
}

void GiantAR_ScaleManipulator::OnContinueManipulation(ar::PinchGestureCustom& gesture) {
  // Dividing by the dpi turns pixels into inches, so the same finger movement scales alike on any
  // screen: 80 pixels at 400 dpi count as 0.2.
  m_CurrentScaleRatio += kSensitivity * gesture.GapDelta() / Screen::Dpi();
  Apply();
  if (m_CurrentScaleRatio < -kElasticRatioLimit || m_CurrentScaleRatio > 1 + kElasticRatioLimit) gesture.Cancel();
}

void GiantAR_ScaleManipulator::LateUpdate() {
  if (m_IsScaling) return;
  isScale = false;
  // After a pinch the ratio eases back into 0..1: at 60 frames a second about 0.13 of the excess
  // goes each frame, 1.3 becoming 1.26. As Apply runs each frame, a scale set from elsewhere is
  // overwritten until ReadRatio has taken it in.
  m_CurrentScaleRatio = Lerp(m_CurrentScaleRatio, Clamp01(m_CurrentScaleRatio), Time::Delta() * 8);
  Apply();
}

// Selection.

void GiantAR_SelectionManipulator::Awake() { GiantMgr = GetComponent<Giant_ManipulatorMgr>(); }

void GiantAR_SelectionManipulator::OnEndManipulation(ar::TapGestureCustom& gesture) {
  if (gesture.WasCancelled() || !ar::ManipulationSystemCustom::Instance()) return;
  if (gesture.TargetObject == Owner() && GiantMgr && GiantMgr->isSelect()) Select();
  // Tested after the selection as well, so a tap that meets no plane ends in Deselect wherever it
  // fell.
  if (!Frame::Raycast(gesture.StartPosition(), HitFlags::PlaneWithinPolygon | HitFlags::PlaneWithinInfinity))
    Deselect();
}

void GiantAR_SelectionManipulator::OnElevationChanged(float elevation) {
  // Kept multiplied by the scale, so that PlaceMarker can work out the local offset again after a
  // resize.
  m_ScaledElevation = GetTransform()->LocalScale().y * elevation;
  if (SelectionVisualization) SelectionVisualization->GetTransform()->SetLocalPosition({0, -elevation, 0});
}

void GiantAR_SelectionManipulator::OnElevationChangedScaled(float scaledElevation) {
  m_ScaledElevation = scaledElevation;
  PlaceMarker();
}

void GiantAR_SelectionManipulator::PlaceMarker() {
  const float scale = GetTransform()->LocalScale().y;
  if (SelectionVisualization && scale != 0) {
    // Dividing by the scale keeps the marker on the ground as the giant grows: an elevation of 1
    // gives -0.5 at scale 2 and -0.25 at scale 4. A scale of 0 is skipped because of the division.
    SelectionVisualization->GetTransform()->SetLocalPosition({0, -m_ScaledElevation / scale, 0});
  }
}

void GiantAR_SelectionManipulator::Update() {
  ManipulatorCustom::Update();
  const Mat4 pose = GetTransform()->LocalToWorld();
  // The marker is placed again only when the object has moved, turned or changed size since the
  // last frame.
  if (pose != lastPose_) PlaceMarker();
  lastPose_ = pose;
}

}  // namespace quorva::giant
