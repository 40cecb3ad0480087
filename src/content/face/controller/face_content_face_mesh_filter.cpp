/*
 * Makes an empty mesh and a face back end at start, then rebuilds the mesh from the tracked face
 * every frame. Each update first checks presence, then lets the back end write the pose and the
 * lists, then shifts the object by the region's offset and uploads the lists. The back end sits on
 * a child of this object.
 */
#include "content/face/controller/face_content_face_mesh_filter.h"

#include "ar/session/ar_camera_manager.h"
#include "content/face/controller/ar_core_augmented_face_mesh_filter.h"
#include "content/face/controller/face_content_controller_for_ar_core.h"
#include "content/face/controller/face_content_controller_for_ar_foundation.h"
#include "platform/base/log.h"
#include "platform/render/mesh_filter.h"

namespace quorva::content::face {

void FaceContentFaceMeshFilter::Start() {
  Attachment = GetTransform();
  m_Mesh = MakeAsset<Mesh>();
  Owner()->GetOrAddComponent<MeshFilter>()->SetSharedMesh(m_Mesh);
  interfaceObject = SceneObject::Create("ARFaceController Interface", GetTransform());
  // Every AR type other than ARFoundation gets the ARCore back end.
  if (ar::ARCameraManager::ARType() == ar::EARCamera::ARFoundation) {
    faceTrackInterface = interfaceObject->AddComponent<FaceContentControllerForARFoundation>();
  } else {
    faceTrackInterface = interfaceObject->AddComponent<FaceContentControllerForARCore>();
  }
  faceTrackInterface->Init();
}

void FaceContentFaceMeshFilter::OnDestroy() {
  if (interfaceObject) DestroyImmediate(interfaceObject);
}

bool FaceContentFaceMeshFilter::CheckAugmentFace() {
  // This check also makes the ARCore back end choose its face, so it has to come before the
  // setters in Update.
  const bool present = faceTrackInterface && faceTrackInterface->CheckFaceTrackEnable();
  if (Owner()->ActiveSelf() != present) Owner()->SetActive(present);
  return present;
}

void FaceContentFaceMeshFilter::Update() {
  if (!CheckAugmentFace()) return LogInfo("###Face Tracking Off");
  if (!region) return LogInfo("###Face Content Region is Null");
  const Vec3 offset = region->GetOffset(ar::ARCameraManager::ARType());
  // Attachment is this object's own transform. Writing the face's pose to it anew each frame keeps
  // the offset added below from piling up.
  faceTrackInterface->SetFaceAttachment(*Attachment);
  faceTrackInterface->SetDataForFaceMesh(Mesh_Vertex, Normal_Vertex);
  faceTrackInterface->SetDataForFaceTexture(Mesh_UVs, MeshIndices);
  // The back end has just put this object on the face; the offset is in the face's frame.
  GetTransform()->SetPosition(Attachment->Position() + Attachment->Rotation() * offset);
  _UpdateMesh();
}

void FaceContentFaceMeshFilter::_UpdateMesh() {
  MeshData& mesh = m_Mesh->Edit();
  // Emptied first, so that triangles of the previous frame are never paired with a new vertex
  // list.
  mesh.Clear();
  mesh.vertices = Mesh_Vertex;
  mesh.normals = Normal_Vertex;
  mesh.subMeshes = {TriangleList(MeshIndices)};
  mesh.uv = Mesh_UVs;
}

}  // namespace quorva::content::face
