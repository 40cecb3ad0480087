/*
 * Copies a tracked face's pose and shape to the object in each update, through one mesh that is
 * shared with the filter from waking on.
 */
#include "ar/rendering/augmented_face_mesh_filter.h"

#include "platform/device/session.h"
#include "platform/render/mesh_filter.h"

namespace quorva::ar {

void AugmentedFaceMeshFilter::Awake() { GetComponent<MeshFilter>()->SetSharedMesh(m_Mesh); }

void AugmentedFaceMeshFilter::SetAumgnetedFace(Shared<AugmentedFace> face) {
  m_AugmentedFace = std::move(face);
  Update();
}

void AugmentedFaceMeshFilter::Update() {
  if (AutoBind) {
    Session::GetTrackables(m_AugmentedFaceList);
    // An empty list keeps the face followed so far.
    if (!m_AugmentedFaceList.empty()) m_AugmentedFace = m_AugmentedFaceList.front();
  }
  if (!m_AugmentedFace) return;
  GetTransform()->SetWorldPose(m_AugmentedFace->centerPose);
  UpdateMesh(*m_AugmentedFace);
}

void AugmentedFaceMeshFilter::UpdateMesh(const AugmentedFace& face) {
  MeshData& mesh = m_Mesh->Edit();
  mesh.vertices = face.vertices;
  mesh.normals = face.normals;
  // Texture coordinates and triangles come from the first face only, so later faces must order
  // their vertices alike.
  if (std::exchange(m_MeshInitialized, true)) return;
  mesh.uv = face.uvs;
  mesh.subMeshes = {face.triangles};
}

}  // namespace quorva::ar
