#include "platform/render/footprint.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <span>

namespace quorva {
namespace {

/// How far a corner may lie inside the view's edge, in viewport units (from -1 to 1): a tenth of a pixel of a target
/// 20,000 pixels wide, far from the half pixel to the nearest pixel centre.
constexpr float kEdgeSlack = 1e-5f;
/// How far apart two vertices of one corner, or a texture coordinate and its viewport point, may be.
constexpr float kSameSlack = 1e-6f;

bool Near(float a, float b, float slack = kSameSlack) { return std::abs(a - b) <= slack; }

/// All the points that `used` marks lie beyond one of the six sides of clip space.
bool AllOutside(std::span<const Vec4> clip, uint32_t used) {
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      bool outside = true;
      for (size_t i = 0; i < clip.size() && outside; ++i)
        outside = !(used >> i & 1) || clip[i][axis] * side > clip[i].w;
      if (outside) return true;
    }
  }
  return false;
}

/// Which corner of the rectangle from `low` to `high` a point is: bit 0 for the right, bit 1 for the top. -1 for none.
int CornerOf(Vec2 point, Vec2 low, Vec2 high) {
  const int right = Near(point.x, high.x) ? 1 : Near(point.x, low.x) ? 0 : -1;
  const int top = Near(point.y, high.y) ? 2 : Near(point.y, low.y) ? 0 : -1;
  return right < 0 || top < 0 ? -1 : right | top;
}

bool Culled(Vec2 a, Vec2 b, Vec2 c, CullMode cull, bool clockwiseFront) {
  if (cull == CullMode::Off) return false;
  const float counterClockwise = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  const bool front = (counterClockwise < 0) == clockwiseFront;
  return front == (cull == CullMode::Front);
}

/// Two triangles over the four corners of one rectangle, each leaving out the corner opposite the other's.
bool SplitsOneRectangle(const std::array<int, 6>& corners) {
  std::array<int, 2> leftOut{};
  for (int triangle = 0; triangle < 2; ++triangle) {
    const int* const c = &corners[triangle * 3];
    if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2]) return false;
    leftOut[triangle] = 6 - c[0] - c[1] - c[2];
  }
  return (leftOut[0] ^ leftOut[1]) == 3;
}

}  // namespace

bool Footprint::Outside(const Bounds& box, const Mat4& toClip) {
  const Vec3 min = box.Min();
  const Vec3 max = box.Max();
  std::array<Vec4, 8> corners;
  for (size_t i = 0; i < corners.size(); ++i)
    corners[i] = toClip * Vec4(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z, 1);
  return AllOutside(corners, 0xff);
}

Footprint Footprint::Of(const MeshData& mesh, size_t subMesh, const Mat4& toClip, CullMode cull, bool clockwiseFront) {
  if (mesh.vertices.size() > kMeasuredVertices || subMesh >= mesh.subMeshes.size()) return {};
  const std::vector<uint32_t>& indices = mesh.subMeshes[subMesh];
  if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= mesh.vertices.size(); })) return {};

  // Each vertex is placed once, however many triangles share it, and without a heap.
  static_assert(kMeasuredVertices <= 32, "one bit of `used` for each vertex");
  std::array<Vec4, kMeasuredVertices> placed;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) placed[i] = toClip * Vec4(mesh.vertices[i], 1);
  uint32_t used = 0;
  for (const uint32_t index : indices) used |= 1u << index;
  Footprint footprint;
  footprint.outside = AllOutside(std::span(placed).first(mesh.vertices.size()), used);
  if (indices.size() != 6) return footprint;
  std::array<Vec4, 6> clip;
  for (size_t i = 0; i < 6; ++i) clip[i] = placed[indices[i]];
  if (std::ranges::any_of(clip, [](const Vec4& p) { return !(p.w > 0); })) return footprint;

  std::array<Vec2, 6> points;
  for (size_t i = 0; i < 6; ++i) {
    if (!(std::abs(clip[i].z) <= clip[i].w)) return footprint;  // Cut by the near or far plane.
    points[i] = Vec2(clip[i]) / clip[i].w;
  }
  Vec2 low = points[0], high = points[0];
  for (const Vec2& point : points) low = glm::min(low, point), high = glm::max(high, point);
  if (low.x > -1 + kEdgeSlack || low.y > -1 + kEdgeSlack || high.x < 1 - kEdgeSlack || high.y < 1 - kEdgeSlack)
    return footprint;

  std::array<int, 6> corners{};
  for (size_t i = 0; i < 6; ++i) {
    if ((corners[i] = CornerOf(points[i], low, high)) < 0) return footprint;
  }
  if (!SplitsOneRectangle(corners)) return footprint;
  for (size_t first = 0; first < 6; first += 3) {
    if (Culled(points[first], points[first + 1], points[first + 2], cull, clockwiseFront)) return footprint;
  }
  footprint.covers = true;

  // Texture coordinates follow the viewport point only where they are interpolated without perspective.
  if (mesh.uv.size() != mesh.vertices.size()) return footprint;
  footprint.readsInPlace = std::ranges::all_of(std::views::iota(size_t(0), size_t(6)), [&](size_t i) {
    const Vec2 uv = mesh.uv[indices[i]], viewport = (points[i] + 1.0f) * 0.5f;
    return Near(clip[i].w, clip[0].w, kSameSlack * clip[0].w) && Near(uv.x, viewport.x) && Near(uv.y, viewport.y);
  });
  return footprint;
}

}  // namespace quorva
