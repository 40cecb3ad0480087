#include "platform/render/skinned_mesh_renderer.h"

#include <limits>

#include "platform/render/skinning.h"

namespace quorva {
namespace {

/// How far a vertex's weights may add up away from 1 and still count as a mix of its bones' places.
constexpr float kMixTolerance = 1e-4f;

}  // namespace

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
  if (!sharedMesh || !sharedMesh->IsValid()) return Bounds{GetTransform()->Position()};
  const Reach& reach = ReachOf(sharedMesh);
  if (!reach.mixes) return DeformedMesh()->LocalBounds();

  // The shapes move a vertex by their offsets times their weights, so by no more than the largest weight times the
  // sum of the offsets' sizes.
  const MeshData& source = sharedMesh->Data();
  float shapes = 0;
  for (size_t i = 0; i < std::min(blendShapeWeights.size(), source.blendShapes.size()); ++i)
    shapes = std::max(shapes, std::abs(blendShapeWeights[i]) / 100);
  const Mat4 own = GetTransform()->LocalToWorld();
  Vec3 low(std::numeric_limits<float>::infinity());
  Vec3 high(-std::numeric_limits<float>::infinity());
  for (size_t slot = 0; slot < reach.rest.size(); ++slot) {
    if (!reach.moves[slot]) continue;
    const Bounds rest = reach.rest[slot];
    const Bounds placed = Bounds{rest.center, rest.size + reach.spread[slot] * (2 * shapes)}.Transformed(
        BoneMatrix(slot, source.bindPoses, own));
    low = glm::min(low, placed.Min());
    high = glm::max(high, placed.Max());
  }
  return glm::all(glm::lessThanEqual(low, high)) ? Bounds::FromMinMax(low, high) : Bounds{GetTransform()->Position()};
}

const SkinnedMeshRenderer::Reach& SkinnedMeshRenderer::ReachOf(const AssetRef<Mesh>& mesh) {
  if (reachSource_ == mesh && reachRevision_ == mesh->Revision()) return reach_;
  reachSource_ = mesh;
  reachRevision_ = mesh->Revision();
  reach_ = {};

  const MeshData& source = mesh->Data();
  // One more than there are bones, as in the posture: the last is for vertices that have none.
  const size_t slots = source.bindPoses.size() + 1;
  std::vector<Vec3> low(slots, Vec3(std::numeric_limits<float>::infinity()));
  std::vector<Vec3> high(slots, Vec3(-std::numeric_limits<float>::infinity()));
  std::vector<Vec3> spread(slots, Vec3(0));
  for (size_t v = 0; v < source.vertices.size(); ++v) {
    Vec3 shift(0);
    for (const BlendShape& shape : source.blendShapes) {
      if (v < shape.vertices.size()) shift += glm::abs(shape.vertices[v]);
    }
    const auto take = [&](size_t slot) {
      low[slot] = glm::min(low[slot], source.vertices[v]);
      high[slot] = glm::max(high[slot], source.vertices[v]);
      spread[slot] = glm::max(spread[slot], shift);
    };
    if (source.boneWeights.empty()) {
      take(slots - 1);
      continue;
    }
    const BoneWeights& influence = source.boneWeights[v];
    float sum = 0;
    for (int i = 0; i < 4; ++i) {
      const float weight = influence.weights[i];
      if (weight < 0) return reach_;
      if (weight == 0) continue;
      sum += weight;
      take(std::min<size_t>(influence.bones[i], slots - 1));
    }
    if (!(std::abs(sum - 1) <= kMixTolerance)) return reach_;
  }

  reach_.mixes = true;
  reach_.moves.resize(slots);
  reach_.rest.resize(slots);
  reach_.spread = std::move(spread);
  for (size_t slot = 0; slot < slots; ++slot) {
    reach_.moves[slot] = glm::all(glm::lessThanEqual(low[slot], high[slot]));
    if (reach_.moves[slot]) reach_.rest[slot] = Bounds::FromMinMax(low[slot], high[slot]);
  }
  return reach_;
}

DrawCall SkinnedMeshRenderer::Shape(const Camera&) {
  DrawCall call{.mesh = DeformedMesh()};
  // The matrix cannot tell that the mesh was mirrored on its way to world space.
  call.insideOut = call.mesh && glm::determinant(Mat3(posture_.bones.front())) < 0;
  return call;
}

SkinnedMeshRenderer::Posture SkinnedMeshRenderer::CurrentPosture() const {
  const std::vector<Mat4>& bindPoses = sharedMesh->Data().bindPoses;
  const Mat4 own = GetTransform()->LocalToWorld();
  // One more than there are bones: the last is for vertices that have none.
  Posture posture{std::vector<Mat4>(bindPoses.size() + 1), blendShapeWeights};
  for (size_t i = 0; i < posture.bones.size(); ++i) posture.bones[i] = BoneMatrix(i, bindPoses, own);
  return posture;
}

Mat4 SkinnedMeshRenderer::BoneMatrix(size_t bone, const std::vector<Mat4>& bindPoses, const Mat4& own) const {
  return bone < std::min(bones.size(), bindPoses.size()) && bones[bone] ? bones[bone]->LocalToWorld() * bindPoses[bone]
                                                                        : own;
}

}  // namespace quorva
