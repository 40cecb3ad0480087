/*
 * Copies face geometry into a mesh that this component owns, created once and refilled on each
 * update.
 */
#include "content/face/controller/ar_core_augmented_face_mesh_filter.h"

#include "platform/render/mesh_filter.h"

namespace quorva::content::face {

std::vector<std::uint32_t> TriangleList(const std::vector<int>& indices) {
  std::vector<std::uint32_t> triangles;
  triangles.reserve(indices.size());
  for (const int index : indices) {
    // The cast would turn -1 into 4294967295, so a negative index is stopped before it.
    if (index < 0) Fail("a triangle index of {} is no vertex", index);
    triangles.push_back(static_cast<std::uint32_t>(index));
  }
  return triangles;
}

// A hidden mask follows the face too, before its components have woken.
void ARCoreAugmentedFaceMeshFilter::MakeMesh() {
  // Waking and the first update both come here; whichever is first makes the mesh, and the other
  // keeps it.
  if (m_Mesh) return;
  m_Mesh = MakeAsset<Mesh>();
  GetComponent<MeshFilter>()->SetSharedMesh(m_Mesh);
}

void ARCoreAugmentedFaceMeshFilter::SetPosition(Vec3 position, Quat rotation) {
  GetTransform()->SetPosition(position);
  GetTransform()->SetRotation(rotation);
}

void ARCoreAugmentedFaceMeshFilter::_UpdateMesh(const std::vector<Vec3>& vertices, const std::vector<Vec3>* normals,
                                                const std::vector<Vec2>& uvs, const std::vector<int>& indices) {
  MakeMesh();
  MeshData& mesh = m_Mesh->Edit();
  mesh.Clear();
  mesh.vertices = vertices;
  mesh.subMeshes = {TriangleList(indices)};
  mesh.uv = uvs;
  if (normals) {
    mesh.normals = *normals;
  } else {
    // Needs the vertices and triangles already in place, so normals are settled last.
    mesh.RecalculateNormals();
  }
}

}  // namespace quorva::content::face
