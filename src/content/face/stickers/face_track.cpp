/*
 * Passes the stickers' questions about the face on to a face content back end, which Init adds to
 * the same object. Until Init has succeeded there is no such back end: the queries answer false
 * and the other calls leave their arguments as they were.
 */
#include "content/face/stickers/face_track.h"

#include "ar/session/ar_camera_manager.h"
#include "ar/session/ar_foundation_camera_controller.h"
#include "content/face/controller/face_content_controller_for_ar_core.h"
#include "content/face/controller/face_content_controller_for_ar_foundation.h"
#include "core/logging/dev_tool.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"

namespace quorva::content::face {

void FaceTrackOverFaceBackEnd::ResetARFaceManager() {
  if (face) face->ResetARFaceManager();
}

void FaceTrackOverFaceBackEnd::_UpdateMeshInfo(std::vector<Vec3>& meshVertex, std::vector<Vec3>& normalVertex) {
  if (face) face->SetDataForFaceMesh(meshVertex, normalVertex);
}

void FaceTrackOverFaceBackEnd::_UpdateMeshTextureInfo(std::vector<Vec2>& meshUVs, std::vector<int>& meshIndices) {
  if (face) face->SetDataForFaceTexture(meshUVs, meshIndices);
}

void FaceTrackOverFaceBackEnd::SetFaceAttachment(Transform& faceAttachment) {
  if (face) face->SetFaceAttachment(faceAttachment);
}

// The names cross over here: presence comes from CheckFaceTrackEnable, while the back end's own
// IsTracking answers IsARFaceTrackable.
bool FaceTrackOverFaceBackEnd::IsTracking() { return face && face->CheckFaceTrackEnable(); }

bool FaceTrackOverFaceBackEnd::IsARFaceTrackable() const { return face && face->IsTracking(); }

void FaceTrackOverFaceBackEnd::Clear_FaceInfo() {
  if (face) face->Clear_FaceInfo();
}

void FaceTrackingInfoForAndroid::Init() {
  if (!face) face = Owner()->AddComponent<FaceContentControllerForARCore>();
  face->Init();
}

void FaceTrackingInfoForIOS::Init() {
  constexpr std::string_view kCategory = "FaceTrackingInfoForIOS";
  const auto controller = ar::ARCameraManager::CurrentARCameraCtrl().As<ar::ARFoundationCameraController>();
  // Both checks return before the component is added, so face stays null after a first failed
  // Init.
  if (!controller) return core::DevTool::SystemErrorLog(kCategory, "Can not find ArFoundationCameraController");
  if (!controller->ARFaceMgr) return core::DevTool::SystemErrorLog(kCategory, "Can not find ARFaceMgr");
  // A repeated Init reuses the component and only initialises it again.
  if (!face) face = Owner()->AddComponent<FaceContentControllerForARFoundation>();
  face->Init();
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  cameraTransform = camera ? camera->GetTransform() : nullptr;
  LogInfo("####FaceInitialize() IOS");
}

Quat FaceTrackingInfoForIOS::ReturnQuaternionForBody(Quat originRotation) const {
  // Taking the camera's rotation off leaves the face's turn relative to it: with the camera at a
  // yaw of 30 degrees and the face at 50, the result is 20. Without a camera the rotation is
  // passed through.
  return cameraTransform ? Inverse(cameraTransform->Rotation()) * originRotation : originRotation;
}

}  // namespace quorva::content::face
