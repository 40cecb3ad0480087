/*
 * Raycasts from the screen's centre on the cross-vendor rig and puts anchors at or beyond the hit.
 * A search fills `hitResults`, keeps the front one in `m_hit`, and accepts it only if its plane is
 * tracked and the hit faces the camera; the anchor is then made from that `m_hit`. These
 * controllers fetch the current rig anew for each use, whereas the raycast behaviour at the end
 * waits for a rig once and keeps it.
 */
#include "ar/tracking/ar_foundation_plane_controller.h"

#include "ar/session/ar_camera_manager.h"
#include "ar/tracking/giant_spawn_distance.h"
#include "core/behaviour/singleton.h"
#include "core/logging/dev_tool.h"
#include "platform/base/screen.h"

namespace quorva::ar {
namespace {

constexpr std::string_view kCategory = "ARFoundationPlaneController";

}  // namespace

ARFoundationCameraController& ARFoundationPlaneController::arCameraCtrl() {
  return *ARCameraManager::CurrentARCameraCtrl().As<ARFoundationCameraController>();
}

Task ARFoundationPlaneController::TrackingStream() {
  core::DevTool::SystemLog(kCategory, "Plane Tracking start");
  co_await SearchController::TrackingStream();
  core::DevTool::SystemLog(kCategory, "Plane Tracking end");
}

bool ARFoundationPlaneController::TakeNearestHit() {
  // Needs a non-empty list, so call it only after a raycast that reported a hit. The hit replaces
  // the last one even when it is then refused.
  m_hit = hitResults.front();
  const Ref<XrPlane> plane = arCameraCtrl().ARPlaneMgr->Find(m_hit.Id());
  return plane && plane->State() == XrTrackingState::Tracking && IsHitFacingCamera();
}

bool ARFoundationPlaneController::IsFindSpawnPoint() {
  const Vec2 ScreenCenter = Vec2(Screen::Width(), Screen::Height()) / 2.0f;
  return arCameraCtrl().ARRaycastMgr->Raycast(ScreenCenter, hitResults, HitFlags::PlaneWithinPolygon) &&
         TakeNearestHit();
}

std::optional<Vec3> ARFoundationPlaneController::GetARPlanePointOrNull(Vec2) {
  // The qualified name skips virtual dispatch, so a subclass with its own search still gets this
  // one here. The query also moves `m_hit`, from which the next anchor is made.
  return ARFoundationPlaneController::IsFindSpawnPoint() ? std::optional(m_hit.pose.position) : std::nullopt;
}

Ref<SceneObject> ARFoundationPlaneController::CreateAnchorAtFind() {
  m_TrackableId = m_hit.Id();
  const Ref<SceneObject> anchor = SceneObject::Create("Anchor");
  anchor->GetTransform()->SetWorldPose(AnchorPoseAtHit());
  anchor->AddComponent<XrAnchor>()->destroyOnRemoval = false;
  return anchor;
}

Ref<SceneObject> Giant_ARFoundationPlaneController::CreateAnchorAtFind() {
  m_TrackableId = m_hit.Id();
  const Vec3 camera = ARCameraManager::ARCamera()->GetTransform()->Position();
  const float distance = GiantSpawnDistance().value_or(kDefaultDistance);
  // With the camera at (0, 1.5, 0), a hit at (0, 0, 3) and a distance of 1, the anchor goes to (0,
  // 0, 4): height and rotation stay those of the hit.
  const Pose pose{BeyondHit(m_hit.pose.position, camera, distance), m_hit.pose.rotation};
  return arCameraCtrl().ARAnchorMgr->AddAnchor(pose)->Owner();
}

Ref<SceneObject> ARFoundationPlaneController::Create_NewAnchor_ExternalPose(const Value&, const Pose& pose) {
  return arCameraCtrl().ARAnchorMgr->AddAnchor(pose)->Owner();
}

void ARFoundationPlaneController::Remove_CurrentAnchor() {
  if (!m_anchor()) core::DevTool::SystemLog(kCategory, "anchor is not exist");
  Destroy(m_anchor());
  const Ref<XrAnchorManager> anchors = arCameraCtrl().ARAnchorMgr;
  if (const Ref<XrAnchor> anchor = anchors->Find(m_TrackableId)) anchors->RemoveAnchor(anchor);
}

void ARFoundationPlaneController::PlaneGeneratorClear() {
  core::DevTool::SystemWarningLog(kCategory, "TODO: Plane Clear");
}

void ARRaycastMangerController::Awake() { core::ClaimInstance(Instance, this, core::ClaimPolicy::NewcomerRemoved); }

Task ARRaycastMangerController::FindRig() {
  // Until a rig appears `arCameraCtrl` stays null and raycasts return nothing. `PlaneOf` does not
  // check for that, so it must not be called earlier.
  co_await Until(&ARCameraManager::CurrentARCameraCtrl);
  arCameraCtrl = ARCameraManager::CurrentARCameraCtrl().As<ARFoundationCameraController>();
}

}  // namespace quorva::ar
