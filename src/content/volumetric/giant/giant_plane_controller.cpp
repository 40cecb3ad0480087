/*
 * Anchors the giant on the hit's trackable with the hit's rotation, moving only the position
 * relative to the camera; the default distance applies only when no spawn distance is present, so
 * a present 0 is used.
 */
#include "content/volumetric/giant/giant_plane_controller.h"

#include "ar/session/ar_camera_manager.h"
#include "ar/tracking/giant_spawn_distance.h"
#include "platform/device/session.h"

namespace quorva::giant {

Ref<SceneObject> Giant_ARCorePlaneController::CreateAnchorAtFind() {
  const Vec3 camera = ar::ARCameraManager::ARCamera()->GetTransform()->Position();
  const float distance = ar::GiantSpawnDistance().value_or(kDefaultDistance);
  const Pose pose{ar::BeyondHit(m_hit.pose.position, camera, distance), m_hit.pose.rotation};
  return Session::CreateAnchor(pose, m_hit.trackable)->Owner();
}

}  // namespace quorva::giant
