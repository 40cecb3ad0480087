/*
 * Finds where an anchor can go, by whichever search the plane manager's tracking type asks for: a
 * raycast from the screen's centre, or the detected plane nearest the middle of them all. A search
 * leaves its result in `m_hit` or `m_firstPlane`, and the anchor and pose methods read it there,
 * so an anchor can be made only after a search has found something. A touch query overwrites the
 * same `m_hit`.
 */
#include "ar/tracking/ar_core_plane_controller.h"

#include "ar/tracking/plane_manager.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/device/frame.h"

namespace quorva::ar {
namespace {

constexpr float kSteadySeconds = 0.3f;
constexpr float kFarthestFirstPlane = 100;  // Metres.

/// Of the level box, at the first plane's height, around the planes' centres and the session's origin.
Vec3 CentreOf(const std::vector<Shared<DetectedPlane>>& planes) {
  // The box starts at the origin, so it holds the origin even when all planes lie to one side:
  // centres at x = 2 and x = 4 give the middle 2, not 3. The list must not be empty.
  Vec3 min(0), max(0);
  for (const Shared<DetectedPlane>& plane : planes) {
    min = glm::min(min, plane->centerPose.position);
    max = glm::max(max, plane->centerPose.position);
  }
  return {(min.x + max.x) / 2, planes.front()->centerPose.position.y, (min.z + max.z) / 2};
}

}  // namespace

bool ARCorePlaneController::SeeksFirstPlane() const {
  return arPlaneMgr->PlaneTrackingType() == EPlaneTrackingType::FIRST_PLANE_DETECTED;
}

bool ARCorePlaneController::TakeHit(const std::optional<TrackableHit>& hit) {
  if (!hit) return false;
  // Kept even when refused below, so after false `m_hit` may be something other than a usable
  // plane.
  m_hit = *hit;
  return m_hit.HitPlane() && IsHitFacingCamera();
}

bool ARCorePlaneController::IsFindSpawnPoint() {
  return TakeHit(Frame::Raycast(Vec2(Screen::Width(), Screen::Height()) / 2.0f)) && (!isFocusFind || IsHitSteady());
}

bool ARCorePlaneController::IsHitSteady() {
  // Measured from the point where the hold began, not from the last frame, so slow drift adds up:
  // with 0.1, strays of 0.06 and then 0.12 restart the clock.
  if (!previousHitPos || Distance(*previousHitPos, m_hit.pose.position) >= similarDistOffset) {
    previousHitPos = m_hit.pose.position;
    steadySince_ = Time::Now();
  }
  return Time::Now() - steadySince_ > kSteadySeconds;
}

bool ARCorePlaneController::ChooseFirstPlane() {
  Session::GetTrackables(detectedPlanes);
  if (detectedPlanes.empty()) return false;
  const Vec3 centre = CentreOf(detectedPlanes);
  float nearest = kFarthestFirstPlane;
  for (const Shared<DetectedPlane>& plane : detectedPlanes) {
    const float distance = Distance(plane->centerPose.position, centre);
    // If no plane is nearer than the limit, `m_firstPlane` stays as an earlier look left it.
    if (distance >= nearest) continue;
    nearest = distance;
    m_firstPlane = plane;
  }
  return m_firstPlane && m_firstPlane->IsTracking();
}

Ref<SceneObject> ARCorePlaneController::CreateAnchorAtFind() {
  if (SeeksFirstPlane()) return Session::CreateAnchor(m_firstPlane->centerPose, m_firstPlane)->Owner();
  return Session::CreateAnchor(AnchorPoseAtHit(), m_hit.trackable)->Owner();
}

Ref<SceneObject> ARCorePlaneController::Create_NewAnchor_ExternalPose(const Value& hitInfo, const Pose& pose) {
  return Session::CreateAnchor(pose, hitInfo.As<TrackableHit>().trackable)->Owner();
}

void ARCorePlaneController::Remove_CurrentAnchor() {
  if (!m_anchor()) LogInfo("[ArCoreCtrl] anchor is not exist");
  Destroy(m_anchor());
}

std::optional<Vec3> ARCorePlaneController::GetARPlanePointOrNull(Vec2 touchPoint) {
  return TakeHit(Frame::Raycast(touchPoint)) ? std::optional(m_hit.pose.position) : std::nullopt;
}

Pose ARCorePlaneController::Get_TrackableHitPose() const {
  if (!SeeksFirstPlane()) return m_hit.pose;
  return m_firstPlane ? m_firstPlane->centerPose : kNoPose;
}

}  // namespace quorva::ar
