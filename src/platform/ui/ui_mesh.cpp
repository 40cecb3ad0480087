/*
 * Builds graphics from loose triangles and cuts them against half planes. Each clip works on what
 * the one before left, so clips in a row keep their intersection; a rectangle is four of them.
 * Positions and texture coordinates are cut together, so the picture stays in place. Each three
 * vertices form one triangle, and every method keeps it so.
 */
#include "platform/ui/ui_mesh.h"

#include <algorithm>
#include <array>

namespace quorva {
namespace {

float Depth(const HalfPlane& plane, const UiVertex& vertex) {
  return glm::dot(plane.normal, Vec2(vertex.position)) - plane.distance;
}

void AddClippedTriangle(std::span<const UiVertex> triangle, const HalfPlane& kept, std::vector<UiVertex>& result) {
  // One line cuts at most one corner off a triangle, which leaves four corners.
  std::array<UiVertex, 4> polygon;
  size_t count = 0;
  for (size_t i = 0; i < 3; ++i) {
    const UiVertex& from = triangle[i];
    const UiVertex& to = triangle[(i + 1) % 3];
    const float fromDepth = Depth(kept, from);
    const float toDepth = Depth(kept, to);
    if (fromDepth >= 0) polygon[count++] = from;
    // Only a strict change of side adds a point; a corner on the line has depth 0 and was already
    // kept above.
    if (fromDepth * toDepth < 0) {
      // Depths of 3 and -1 give 0.75, the point three quarters of the way to `to`.
      const float t = fromDepth / (fromDepth - toDepth);
      polygon[count++] = {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), from.color};
    }
  }
  // A fan from the first corner. Fewer than three points add nothing.
  for (size_t i = 2; i < count; ++i) result.insert(result.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

/// The side of a line through `center` that lies counter-clockwise of its direction.
HalfPlane LeftOf(Vec2 center, float degrees) {
  return HalfPlane::Through(center, {-std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))});
}

}  // namespace

void UiMesh::AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax) {
  // Slices rely on this: a border of 0 makes quads without width or height.
  if (max.x <= min.x || max.y <= min.y) return;
  const UiVertex lowerLeft{{min, 0}, uvMin, color_};
  const UiVertex upperLeft{{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color_};
  const UiVertex upperRight{{max, 0}, uvMax, color_};
  const UiVertex lowerRight{{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color_};
  vertices_.insert(vertices_.end(), {lowerLeft, upperLeft, upperRight, lowerLeft, upperRight, lowerRight});
}

void UiMesh::AddSlices(std::span<const Vec2, 4> lines, std::span<const Vec2, 4> uvLines, bool fillCenter) {
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter) continue;
      AddQuad({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}, {uvLines[x].x, uvLines[y].y},
              {uvLines[x + 1].x, uvLines[y + 1].y});
    }
  }
}

void UiMesh::Append(const UiMesh& other) {
  vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
}

void UiMesh::Apply(const Mat4& matrix) {
  for (UiVertex& vertex : vertices_) vertex.position = matrix * Vec4(vertex.position, 1);
}

void UiMesh::Clip(const HalfPlane& kept) {
  // A shape wholly inside, or an empty one, is left as it is without building a new list.
  if (std::ranges::all_of(vertices_, [&](const UiVertex& vertex) { return Depth(kept, vertex) >= 0; })) return;
  std::vector<UiVertex> result;
  for (size_t i = 0; i < vertices_.size(); i += 3) AddClippedTriangle(Vertices().subspan(i, 3), kept, result);
  vertices_ = std::move(result);
}

void UiMesh::Clip(const Rect& kept) {
  Clip(HalfPlane::Through(kept.Min(), {1, 0}));
  Clip(HalfPlane::Through(kept.Min(), {0, 1}));
  Clip(HalfPlane::Through(kept.Max(), {-1, 0}));
  Clip(HalfPlane::Through(kept.Max(), {0, -1}));
}

void UiMesh::ClipToSector(Vec2 center, float fromDegrees, float sweepDegrees) {
  // A sector of more than half a turn is not convex, but each of its halves is.
  const float half = std::abs(sweepDegrees) / 2;
  const float middle = fromDegrees + sweepDegrees / 2;
  // The copy must be taken before the first cut, as both halves start from the whole shape.
  UiMesh second = *this;
  // From 90 with a sweep of -90, `half` and `middle` are 45: this mesh keeps 0 to 45 degrees and
  // `second` keeps 45 to 90.
  Clip(LeftOf(center, middle - half));
  Clip(LeftOf(center, middle + 180));
  second.Clip(LeftOf(center, middle));
  second.Clip(LeftOf(center, middle + half + 180));
  Append(second);
}

}  // namespace quorva
