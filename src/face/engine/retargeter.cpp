/*
 * Sets up a mesh with fixed triangles once, then replaces its vertices and moves its object on
 * each `Retarget`. The new vertices must keep the numbering that the triangles use.
 */
#include "face/engine/retargeter.h"

#include "face/engine/visom_user.h"
#include "platform/assets/resources.h"

namespace quorva::face {

void GoogleARCore_WireFrame_Retargeter::Awake() {
  mf = GetComponent<MeshFilter>();
  mr = GetComponent<MeshRenderer>();
  if (!mf->SharedMesh()) mf->SetSharedMesh(MakeAsset<Mesh>());
  mr->SetSharedMaterial(Resources::Load<Material>(kMaterial));

  MeshData& mesh = mf->SharedMesh()->Edit();
  // Every vertex sits at zero until the first `Retarget`, so the triangles already have vertices
  // to refer to.
  mesh.vertices.assign(1220, Vec3(0));
  mesh.normals.clear();
  mesh.uv.clear();
  const std::span<const int> triangles = Surface_Mesh::sKitTriangles();
  mesh.subMeshes.assign(1, {triangles.begin(), triangles.end()});
}

void GoogleARCore_WireFrame_Retargeter::Retarget(VisomUser& user) {
  mf->SharedMesh()->Edit().vertices = user.reconSM().shape.ToUVector3Array();
  GetTransform()->SetPosition(user.pos.vec3());
  GetTransform()->SetRotation(user.rot.quat());
}

}  // namespace quorva::face
