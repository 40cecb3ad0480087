/*
 * Finds where an object goes for a point on the screen: first on a tracked surface under it,
 * otherwise on an imagined ground at the last known height. One PlacementSearch fills a single
 * ARPlacement step by step, so a refused search may still carry a hovering position. Only a
 * landing sets the placement position, and LandingPose and Create_Anchor are meant for such a
 * result.
 */
#include "ar/manipulation/placement.h"

#include "ar/manipulation/gestures/touch_utility.h"
#include "ar/session/ar_camera_manager.h"
#include "core/bus/message_customer.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/device/frame.h"
#include "platform/render/camera.h"

namespace quorva::ar {

using core::C_ARPlaneTracking;
using core::MessageCustomer_Base;

Pose ARPlacement::LandingPose(const Transform& anchor, float maxDistance) const {
  // Throws if the search did not land. With an unscaled anchor and a limit of 3, a point 5 metres
  // away is pulled in to 3 metres in the same direction; the rotation stays that of the hit.
  const Vec3 local = ClampLength(anchor.InverseTransformPoint(PlacementPosition.value()), maxDistance);
  return {anchor.TransformPoint(local), HitPose.rotation};
}

bool ARPlacement::Create_Anchor(const Pose& pose, Ref<Transform> parent, Ref<Transform> moved) const {
  const auto anchor = MessageCustomer_Base::SendUniqueEventMessage<Ref<SceneObject>>(
      C_ARPlaneTracking::Req_U_CreateAnchorByARHit, TrackingHit.hit, pose);
  if (!anchor) {
    LogError("No anchor could be made for {}", moved->Name());
    return false;
  }
  anchor->GetTransform()->SetParent(parent);
  moved->SetParent(anchor->GetTransform());
  // Sent last, so that the anchor already has its parent and its child when it is announced.
  MessageCustomer_Base::SendEventMessage(C_ARPlaneTracking::Req_AnchorChange, anchor);
  return true;
}

namespace TransformationUtility_QuorvaAR {
namespace {

constexpr float k_DownRayOffset = 0.01f;          // Metres.
constexpr float k_MaxScreenTouchOffset = 0.4f;    // Inches.
constexpr float k_HoverDistanceThreshold = 1.0f;  // Metres.
constexpr float k_PositionSpeed = 12.0f;

class PlacementSearch final {
 public:
  // Keeps references to the camera and the query, so both must outlive the search. The pitch is 90
  // looking straight down, 0 when level and -90 looking straight up.
  PlacementSearch(const Camera& camera, const PlacementQuery& query)
      : camera_(camera),
        query_(query),
        eye_(camera.GetTransform()->Position()),
        pitch_(90 - Angle(camera.GetTransform()->Forward(), -kUp)) {
    // Preset, so that a search that finds no higher plane hands back the level it was given.
    placement_.UpdatedGroundingPlaneHeight = query.groundingPlaneHeight;
  }

  ARPlacement Run() {
    const std::optional<TrackableHit> hit = Frame::Raycast(AimPoint(), query_.flags);
    placement_.outcome = hit ? TrySurface(*hit) : TryGround();
    return placement_;
  }

 private:
  /// Seen from above, the finger would hide the object.
  Vec2 AimPoint() const {
    // At a pitch of 45 the point moves by 0.2 inch; with the camera level or looking up it does
    // not move.
    return query_.screenPos + Vec2(0, TouchUtility::InchesToPixels(Clamp01(pitch_ / 90) * k_MaxScreenTouchOffset));
  }

  float HoverHeight() const {
    const float distance = Distance(eye_, query_.currentAnchorPosition);
    // The lift fades out for flat views and near objects. The default 0.03 is reached from 45
    // degrees and 1 metre on; 22.5 degrees at half a metre gives 0.0075.
    return query_.hoverOffset * Clamp01(pitch_ / 45) * Clamp01(distance / k_HoverDistanceThreshold);
  }

  PlacementOutcome TrySurface(const TrackableHit& hit) {
    const Vec3 point = hit.pose.position;
    placement_.TrackingHit = {true, hit};
    // Provisional: the refusals below return with it, so the object can still follow the finger at
    // its anchor's height.
    placement_.HoveringPosition = Vec3(point.x, query_.currentAnchorPosition.y, point.z);
    CheckDistance(hit.distance);

    const Shared<DetectedPlane> plane = hit.HitPlane();
    if (!plane) return PlacementOutcome::NotAPlane;
    if (!IsPlaneTypeAllowed(query_.translationMode, plane->type)) return PlacementOutcome::PlaneTypeNotAllowed;
    // A negative product means that the camera is on the back of the surface.
    if (Dot(eye_ - point, hit.pose.Up()) < 0) return PlacementOutcome::BehindPlane;

    const bool facesUp = plane->type == DetectedPlaneType::HorizontalUpwardFacing;
    if (facesUp && pitch_ < 0) return PlacementOutcome::LookingUp;
    placement_.HoveringPosition = facesUp ? point + kUp * HoverHeight() : point;
    // An object on a table at 0.7 that is dragged past the edge, over a floor at 0, keeps moving
    // at 0.7 and lands on the floor beneath. A plane at 1.0 would instead lift the level to 1.0.
    if (facesUp && point.y <= query_.groundingPlaneHeight) return TryGround();
    placement_.UpdatedGroundingPlaneHeight = point.y;
    return Land(hit);
  }

  PlacementOutcome TryGround() {
    if (pitch_ < 0) return PlacementOutcome::LookingUp;
    const Ray ray = camera_.ScreenPointToRay(AimPoint());
    const std::optional<float> distance = Plane(query_.AnchorUpDir, kUp * query_.groundingPlaneHeight).Raycast(ray);
    if (!distance) return PlacementOutcome::NoGround;
    const Vec3 point = ray.PointAt(*distance);
    placement_.HoveringPosition = point;
    CheckDistance(*distance);

    // Starting slightly above the point lets the ray meet a plane that lies exactly at this level.
    const std::optional<TrackableHit> below = Frame::Raycast(Ray(point + kUp * k_DownRayOffset, -kUp), query_.flags);
    return below ? Land(*below) : PlacementOutcome::NothingBelow;
  }

  void CheckDistance(float distance) {
    // Only raises a flag; the search goes on and may still land.
    if (query_.isDistanceLimit && distance < query_.MinDistance) placement_.bLimitOver = true;
  }

  PlacementOutcome Land(const TrackableHit& hit) {
    // Replaces the surface first hit, which may be another one, since the anchor is made from this
    // hit.
    placement_.TrackingHit = {true, hit};
    placement_.HitPose = hit.pose;
    placement_.PlacementPosition = hit.pose.position;
    placement_.PlacementRotation = hit.pose.rotation;
    return PlacementOutcome::Landed;
  }

  const Camera& camera_;
  const PlacementQuery& query_;
  const Vec3 eye_;
  const float pitch_;  ///< Degrees below the horizon.
  ARPlacement placement_;
};

}  // namespace

bool IsPlaneTypeAllowed(TranslationMode translationMode, DetectedPlaneType planeType) {
  // Any type but Vertical counts as horizontal, whichever way it faces.
  const bool isWall = planeType == DetectedPlaneType::Vertical;
  return translationMode == TranslationMode::Any ||
         translationMode == (isWall ? TranslationMode::Vertical : TranslationMode::Horizontal);
}

ARPlacement FindPlacement(const Camera& camera, const PlacementQuery& query) {
  return PlacementSearch(camera, query).Run();
}

ARPlacement GetBestPlacementPosition(const PlacementQuery& query) {
  const ARPlacement placement = FindPlacement(*ARCameraManager::ARCamera(), query);
  if (placement.outcome == PlacementOutcome::NotAPlane) LogInfo("###>>>###>>> Hit is not a plane.");
  if (placement.outcome == PlacementOutcome::PlaneTypeNotAllowed) LogInfo("###>>>###>>> Plane type not allowed.");
  return placement;
}

bool Glide(Transform& moved, Vec3 localGoal, float threshold) {
  // Covers a share of the remaining way, 0.2 of it at 60 frames a second. The steps keep
  // shrinking, so the snap below is what ends the travel.
  const Vec3 next = Lerp(moved.LocalPosition(), localGoal, k_PositionSpeed * Time::Delta());
  const bool arrived = Distance(next, localGoal) < threshold;
  moved.SetLocalPosition(arrived ? localGoal : next);
  return arrived;
}

}  // namespace TransformationUtility_QuorvaAR
}  // namespace quorva::ar
