/*
 * Caches what the face manager's change events report, and hands out copies when asked. Init
 * connects the handler and hangs the light under the camera; ResetARFaceManager undoes both.
 * Between events the getters answer from the cache, so mesh data and pose are those of the last
 * handled batch, while IsTracking asks the face itself.
 */
#include "content/face/controller/face_content_controller_for_ar_foundation.h"

#include "ar/session/ar_camera_manager.h"
#include "ar/session/ar_foundation_camera_controller.h"
#include "platform/base/log.h"
#include "platform/render/light.h"
#include "platform/render/mesh_filter.h"
#include "platform/scene/scene.h"

namespace quorva::content::face {

void FaceContentControllerForARFoundation::Init() {
  const auto controller = ar::ARCameraManager::CurrentARCameraCtrl().As<ar::ARFoundationCameraController>();
  if (!controller) return LogError("Can not find ArFoundationCameraController");
  if (!controller->ARFaceMgr) return LogError("Can not find ARFaceMgr");
  // Init can run more than once. Dropping the earlier connection first keeps one change from being
  // handled twice.
  if (arFaceManager) arFaceManager->changed.DisconnectAll(this);
  arFaceManager = controller->ARFaceMgr;
  arFaceManager->changed.Connect(this, &FaceContentControllerForARFoundation::OntrackedFacechanged);
  faceCount = 0;
  // A new manager may bring other faces, so the next update copies texture coordinates and
  // triangles afresh.
  m_MeshInitialized = false;
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  cameraTransform = camera ? camera->GetTransform() : nullptr;
  TakeLight();
}

void FaceContentControllerForARFoundation::TakeLight() {
  const Ref<Light> light = Scene::Current().Find<Light>();
  if (!light || !cameraTransform) return;
  directionalLight = light->GetTransform();
  // On a repeated Init the light already hangs under the camera. Reading its parent again would
  // record the camera as the place to return it to.
  if (!lightTaken) lightParent = directionalLight->Parent();
  lightTaken = true;
  directionalLight->SetParent(cameraTransform);
}

// Moves the light only if it still hangs under the camera; a light that was given another parent
// meanwhile stays there. The fields are cleared either way, so a second call does nothing.
void FaceContentControllerForARFoundation::ReturnLight() {
  // The camera's children go with each session start, so the light must not stay under it.
  if (lightTaken && directionalLight && directionalLight->Parent() == cameraTransform) {
    directionalLight->SetParent(lightParent);
  }
  lightTaken = false;
  directionalLight = nullptr;
  lightParent = nullptr;
}

void FaceContentControllerForARFoundation::ResetARFaceManager() {
  if (arFaceManager) arFaceManager->changed.DisconnectAll(this);
  arFaceManager = nullptr;
  ReturnLight();
}

// Stops at the first tracking face of the batch. For faces that are not tracking, tracking and
// tracking, the first fills the mesh lists, the second overwrites them and sets the count to 1,
// and the third is not read.
void FaceContentControllerForARFoundation::OntrackedFacechanged(const XrChanges<XrFace>& changes) {
  for (const Ref<XrFace>& face : changes.updated) {
    if (!face) continue;
    const AugmentedFace& record = face->Record();
    meshVertexInfo = record.vertices;
    normalVertexInfo = record.normals;
    if (!m_MeshInitialized) {
      meshUVsInfo = record.uvs;
      meshIndicesInfo.assign(record.triangles.begin(), record.triangles.end());
      m_MeshInitialized = true;
    }
    arFace = face;
    if (face->State() == XrTrackingState::Tracking) {
      faceCount = 1;
      faceAttachmentInfo = face->GetTransform();
      return;
    }
  }
  // Reached when no updated face is tracking, or the updated list is empty. Only the count drops;
  // the mesh lists and the pose keep their last values.
  faceCount = 0;
}

void FaceContentControllerForARFoundation::SetDataForFaceMesh(std::vector<Vec3>& meshVertex,
                                                              std::vector<Vec3>& normalVertex) {
  meshVertex = meshVertexInfo;
  normalVertex = normalVertexInfo;
}

void FaceContentControllerForARFoundation::SetDataForFaceTexture(std::vector<Vec2>& meshUVs,
                                                                 std::vector<int>& meshIndices) {
  meshUVs = meshUVsInfo;
  meshIndices = meshIndicesInfo;
}

void FaceContentControllerForARFoundation::SetFaceAttachment(Transform& faceAttachment) {
  if (!faceAttachmentInfo) return;
  faceAttachment.SetPosition(faceAttachmentInfo->Position());
  faceAttachment.SetRotation(faceAttachmentInfo->Rotation());
}

// Reads the face's present state, whereas CheckFaceTrackEnable uses the count from the last event,
// so the two can differ between events.
bool FaceContentControllerForARFoundation::IsTracking() const {
  return arFace && arFace->State() == XrTrackingState::Tracking;
}

Quat FaceContentControllerForARFoundation::ReturnQuaternionForBody(Quat) const {
  if (!cameraTransform) return Quat();
  const Vec3 angles = cameraTransform->EulerAngles();
  // Roll is dropped: camera angles of (10, 40, 90) give (10, 40, 0).
  return Euler(angles.x, angles.y, 0);
}

void FaceContentControllerForARFoundation::Clear_FaceInfo() {
  if (!arFace) return;
  // Removes only the mesh filter component; the face object and the cached lists remain.
  if (const Ref<MeshFilter> filter = arFace->GetComponent<MeshFilter>()) DestroyImmediate(filter);
}

}  // namespace quorva::content::face
