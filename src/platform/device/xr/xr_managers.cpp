/*
 * Fits the shared manager to planes, images, faces and anchors, and adds raycasts. Configure
 * writes a manager's wishes into the session's configuration, and Wants picks its records by their
 * dynamic type. Anchors run the other way: a component asks for a record through Attach. Records
 * and hits are in session space, and the manager's own world pose converts between that and world
 * space.
 */
#include "platform/device/xr/xr_managers.h"

#include "platform/device/ar_system.h"
#include "platform/device/frame.h"
#include "platform/device/xr/xr_origin.h"

namespace quorva {

void XrPlaneManager::Configure(SessionConfig& config) const { config.planeFindingMode = detectionMode; }

bool XrPlaneManager::Wants(const Trackable& record) const { return dynamic_cast<const DetectedPlane*>(&record); }

void XrImageManager::Configure(SessionConfig& config) const { config.imageDatabase = referenceLibrary; }

bool XrImageManager::Wants(const Trackable& record) const { return dynamic_cast<const AugmentedImage*>(&record); }

void XrFaceManager::Configure(SessionConfig& config) const { config.augmentedFaceMode = AugmentedFaceMode::Mesh; }

bool XrFaceManager::Wants(const Trackable& record) const {
  // Asked again in every frame, so a face over the limit can get its object later. With a maximum
  // of 1, the second face still waits in the frame in which the first stops, because spawning
  // comes before removal.
  return dynamic_cast<const AugmentedFace*>(&record) && Count() < maximumFaceCount;
}

Pose XrFaceManager::WorldPoseOf(const Trackable& record) const {
  const Ref<XrOrigin> origin = GetComponent<XrOrigin>();
  if (!origin || !origin->camera) return XrManager::WorldPoseOf(record);
  // Takes the face relative to the session's camera and puts it before the origin's. Without
  // rotations, a session camera at z 1 and a face at z 1.5 place the face 0.5 along z from the
  // origin's camera.
  return origin->camera->GetTransform()->WorldPose() * Frame::CameraPose().Inverse() * record.centerPose;
}

Ref<XrAnchor> XrAnchorManager::AddAnchor(const Pose& pose) {
  if (!IsActiveAndEnabled()) Fail("a disabled anchor manager cannot add an anchor");
  return MakeObject(pose)->GetOrAddComponent<XrAnchor>();
}

bool XrAnchorManager::RemoveAnchor(Ref<XrAnchor> anchor) {
  // The lookup goes by id, so an anchor that this manager has no entry for is refused.
  if (!anchor || !Find(anchor->GetTrackableId())) return false;
  Release(*anchor);
  return true;
}

void XrAnchorManager::Attach(XrAnchor& anchor) {
  const Ref<ARService> service = ARSystem::Service();
  if (!service) return;
  // The service works in session space, so the world pose is brought there first.
  const Pose inSession = GetTransform()->WorldPose().Inverse() * anchor.GetTransform()->WorldPose();
  Adopt(&anchor, service->CreateAnchor(inSession, nullptr));
}

bool XrRaycastManager::Raycast(Vec2 screenPoint, std::vector<TrackableHit>& hits, HitFlags filter) const {
  const Pose space = GetTransform()->WorldPose();
  const Ray ray = Frame::ScreenPointToRay(screenPoint);
  // The other overload expects a world ray and turns it back into session space. A direction is
  // only rotated, since moving it would change where it points.
  return Raycast(Ray(space * ray.origin, space.rotation * ray.direction), hits, filter);
}

bool XrRaycastManager::Raycast(const Ray& ray, std::vector<TrackableHit>& hits, HitFlags filter) const {
  // Cleared before the check, so a disabled manager leaves no old hits behind.
  hits.clear();
  if (!IsActiveAndEnabled()) return false;
  const Pose space = GetTransform()->WorldPose();
  const Pose toSession = space.Inverse();
  hits = Frame::RaycastAll(Ray(toSession * ray.origin, toSession.rotation * ray.direction), filter);
  for (TrackableHit& hit : hits) hit.pose = space * hit.pose;
  return !hits.empty();
}

}  // namespace quorva
