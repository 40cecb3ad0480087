/*
 * Holds the part of anchor handling that the AR integrations share: replacing the main anchor and
 * testing on which side of a surface the camera is.
 */
#include "ar/tracking/plane_tracking_controller.h"

#include "ar/session/ar_camera_manager.h"
#include "ar/tracking/plane_manager.h"
#include "platform/render/camera.h"

namespace quorva::ar {

Ref<SceneObject> IPlaneTrackingController::Create_NewAnchor_InternalPose() {
  Destroy(m_anchor());
  isTrackingTry = false;
  return CreateAnchorAtFind();
}

Ref<GuidedSearchManager> IPlaneTrackingController::Manager() const { return arPlaneMgr; }

Ref<SceneObject> IPlaneTrackingController::m_anchor() const { return arPlaneMgr ? arPlaneMgr->MainAnchor : nullptr; }

bool IPlaneTrackingController::IsHitFacingCamera() const {
  const Ref<Camera> camera = ARCameraManager::ARCamera();
  // The dot product is positive above the surface and zero in its plane, which still counts; no
  // camera gives false.
  return camera && Dot(camera->GetTransform()->Position() - m_hit.pose.position, m_hit.pose.Up()) >= 0;
}

}  // namespace quorva::ar
