#include "platform/render/skinned_mesh_renderer.h"

#include "platform/render/skinning.h"

namespace quorva {

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
  return index >= 0 && index < std::ssize(blendShapeWeights) ? blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!sharedMesh || index < 0 || index >= std::ssize(sharedMesh->Data().blendShapes)) {
    Fail("the mesh has no blend shape {}", index);
  }
  if (index >= std::ssize(blendShapeWeights)) blendShapeWeights.resize(index + 1);
  blendShapeWeights[index] = weight;
}

AssetRef<Mesh> SkinnedMeshRenderer::DeformedMesh() {
  if (!sharedMesh || !sharedMesh->IsValid()) return nullptr;
  const MeshData& source = sharedMesh->Data();
  Posture posture = CurrentPosture();
  const bool isNew = source_ != sharedMesh || sourceRevision_ != sharedMesh->Revision();
  if (isNew) {
    source_ = sharedMesh;
    sourceRevision_ = sharedMesh->Revision();
    deformed_ = MakeAsset<Mesh>(
        MeshData{.colors = source.colors, .uv = source.uv, .uv2 = source.uv2, .subMeshes = source.subMeshes});
  } else if (posture == posture_) {
    return deformed_;
  }
  posture_ = std::move(posture);
  // A new pose moves the vertices and turns the normals, and changes nothing else of the mesh.
  Deform(source, posture_.weights, posture_.bones, isNew ? deformed_->Edit() : deformed_->EditPlaces());
  return deformed_;
}

Bounds SkinnedMeshRenderer::WorldBounds() {
  if (localBounds) return localBounds->Transformed((rootBone ? rootBone : GetTransform())->LocalToWorld());
  const AssetRef<Mesh> mesh = DeformedMesh();
  return mesh ? mesh->LocalBounds() : Bounds{GetTransform()->Position()};
}

DrawCall SkinnedMeshRenderer::Shape(const Camera&) {
  DrawCall call{.mesh = DeformedMesh()};
  // The matrix cannot tell that the mesh was mirrored on its way to world space.
  call.insideOut = call.mesh && glm::determinant(Mat3(posture_.bones.front())) < 0;
  return call;
}

SkinnedMeshRenderer::Posture SkinnedMeshRenderer::CurrentPosture() const {
  const std::vector<Mat4>& bindPoses = sharedMesh->Data().bindPoses;
  // One more than there are bones: the last is for vertices that have none.
  Posture posture{std::vector(bindPoses.size() + 1, GetTransform()->LocalToWorld()), blendShapeWeights};
  for (size_t i = 0; i < std::min(bones.size(), bindPoses.size()); ++i) {
    if (bones[i]) posture.bones[i] = bones[i]->LocalToWorld() * bindPoses[i];
  }
  return posture;
}

}  // namespace quorva
