/*
 * Deforms a mesh on the CPU: each call starts from a fresh copy of the source, adds the weighted
 * blend shape offsets, then transforms each vertex by the weighted sum of its four bone matrices.
 */
#include "platform/render/skinning.h"

namespace quorva {
namespace {

void AddScaled(std::vector<Vec3>& sums, const std::vector<Vec3>& offsets, float factor) {
  for (size_t i = 0; i < std::min(sums.size(), offsets.size()); ++i) sums[i] += offsets[i] * factor;
}

Mat4 Blend(const BoneWeights& influence, std::span<const Mat4> bones) {
  const auto weighted = [&](int i) {
    return bones[std::min<size_t>(influence.bones[i], bones.size() - 1)] * influence.weights[i];
  };
  // The first influence is taken even at weight 0, to give the sum a start; the others are skipped
  // at 0 to save a matrix product.
  Mat4 sum = weighted(0);
  for (int i = 1; i < 4; ++i) {
    if (influence.weights[i] != 0) sum += weighted(i);
  }
  return sum;
}

}  // namespace

void Deform(const MeshData& source, std::span<const float> shapeWeights, std::span<const Mat4> bones,
            MeshData& result) {
  result.vertices = source.vertices;
  result.normals = source.normals;
  for (size_t i = 0; i < std::min(shapeWeights.size(), source.blendShapes.size()); ++i) {
    if (shapeWeights[i] == 0) continue;
    // A weight of 50 adds half of each offset. This comes before the bones because the offsets are
    // in the mesh's own space.
    AddScaled(result.vertices, source.blendShapes[i].vertices, shapeWeights[i] / 100);
    AddScaled(result.normals, source.blendShapes[i].normals, shapeWeights[i] / 100);
  }

  for (size_t i = 0; i < result.vertices.size(); ++i) {
    const Mat4 matrix = source.boneWeights.empty() ? bones.back() : Blend(source.boneWeights[i], bones);
    result.vertices[i] = TransformPoint(matrix, result.vertices[i]);
    // Normals may be absent, but if there are some, there must be one for each vertex.
    if (!result.normals.empty()) result.normals[i] = TransformVector(matrix, result.normals[i]);
  }
}

}  // namespace quorva
