/*
 * Works on plain lists in memory: it measures boxes, builds smooth normals, appends quads and
 * checks that the lists agree with each other. `RecalculateNormals` runs `Validate` before it
 * follows an index, while the box of a sub-mesh relies on indexes that `Validate` would accept.
 */
#include "platform/render/mesh_data.h"

#include <ranges>

#include "platform/base/error.h"

namespace quorva {
namespace {

/// The box around the points, or an empty box at the origin where there are none.
template <std::ranges::forward_range Points>
Bounds BoundsAround(Points&& points) {
  if (std::ranges::empty(points)) return {};
  Vec3 min = *std::ranges::begin(points);
  Vec3 max = min;
  for (const Vec3& point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Bounds::FromMinMax(min, max);
}

}  // namespace

std::vector<uint32_t> MeshData::Triangles() const {
  std::vector<uint32_t> all;
  for (const auto& indexes : subMeshes) all.insert(all.end(), indexes.begin(), indexes.end());
  return all;
}

Bounds MeshData::ComputeBounds() const { return BoundsAround(vertices); }

Bounds MeshData::ComputeBounds(size_t subMesh) const {
  // `at` throws for a sub-mesh out of range, but the indexes inside it are followed unchecked. A
  // vertex that several triangles share is visited again, which does not change the box.
  return BoundsAround(subMeshes.at(subMesh) | std::views::transform([&](uint32_t index) { return vertices[index]; }));
}

void MeshData::RecalculateNormals() {
  // Sized before the check, so that an old list of the wrong length cannot make `Validate` throw.
  // If it throws for another reason, the normals stay zeroed.
  normals.assign(vertices.size(), Vec3());
  Validate();
  const std::vector<uint32_t> indexes = Triangles();
  for (size_t i = 0; i < indexes.size(); i += 3) {
    const Vec3 corner = vertices[indexes[i]];
    // Its length is twice the area, so large triangles count for more.
    const Vec3 normal = Cross(vertices[indexes[i + 1]] - corner, vertices[indexes[i + 2]] - corner);
    for (size_t k = i; k < i + 3; ++k) normals[indexes[k]] += normal;
  }
  // The sum is zero for a vertex that no triangle uses, or whose triangles have no area or cancel
  // out. Normalizing it would divide by zero.
  for (Vec3& normal : normals) normal = SqrLength(normal) > 0 ? glm::normalize(normal) : kUp;
}

void MeshData::AddQuad(const std::array<Vec3, 4>& corners, Rect uvRect, Color32 color) {
  // Taken before the corners go in: with 8 vertices present, the triangles are 8, 9, 10 and 8, 10,
  // 11. Only `uv` and `colors` grow along, so any other attribute list must be empty, or filled up
  // afterwards, to pass `Validate`.
  const auto first = static_cast<uint32_t>(vertices.size());
  const Vec2 min = uvRect.Min();
  const Vec2 max = uvRect.Max();
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  uv.insert(uv.end(), {min, {min.x, max.y}, max, {max.x, min.y}});
  colors.insert(colors.end(), corners.size(), color);
  if (subMeshes.empty()) subMeshes.emplace_back();
  subMeshes.back().insert(subMeshes.back().end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshData::Clear() {
  [](auto&... lists) { (lists.clear(), ...); }(vertices, normals, colors, uv, uv2, boneWeights, bindPoses, blendShapes);
  // Drops the further sub-meshes but keeps the first one's memory, and makes one if there was
  // none.
  subMeshes.resize(1);
  subMeshes.front().clear();
}

void MeshData::Validate() const {
  const auto checkLength = [&](const auto& list, std::string_view what) {
    if (!list.empty() && list.size() != vertices.size())
      Fail("{} {} for {} vertices", list.size(), what, vertices.size());
  };
  checkLength(normals, "normals");
  checkLength(colors, "colours");
  checkLength(uv, "texture coordinates");
  checkLength(uv2, "second texture coordinates");
  checkLength(boneWeights, "bone weights");
  for (const BlendShape& shape : blendShapes) {
    checkLength(shape.vertices, "blend shape offsets");
    checkLength(shape.normals, "blend shape normals");
  }
  for (const auto& indexes : subMeshes) {
    if (indexes.size() % 3 != 0) Fail("{} indexes do not make whole triangles", indexes.size());
    // The test for emptiness comes first because an empty range has no maximum.
    if (!indexes.empty() && std::ranges::max(indexes) >= vertices.size()) Fail("a triangle names a missing vertex");
  }
}

}  // namespace quorva
