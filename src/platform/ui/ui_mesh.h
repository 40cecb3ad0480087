#pragma once

#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/math/vector.h"

namespace quorva {

struct UiVertex {
  Vec3 position{};
  Vec2 uv{};
  Color color;
};

/// The points `p` with `dot(normal, p) >= distance`.
struct HalfPlane {
  static HalfPlane Through(Vec2 point, Vec2 normal) { return {normal, glm::dot(normal, point)}; }

  Vec2 normal{};
  float distance = 0.0f;
};

/// The shape of one graphic, as loose triangles. They are cut on the processor, so fills and masks cost no draw call.
class UiMesh final {
 public:
  /// Of what is added from now on.
  void SetColor(Color color) { color_ = color; }
  /// A quad without area is left out.
  void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax);
  /// The nine quads between four lines each way, or the outer eight.
  void AddSlices(std::span<const Vec2, 4> lines, std::span<const Vec2, 4> uvLines, bool fillCenter);
  void Append(const UiMesh& other);
  void Clear() { vertices_.clear(); }

  void Apply(const Mat4& matrix);
  /// Cuts away what lies outside.
  void Clip(const HalfPlane& kept);
  void Clip(const Rect& kept);
  /// Keeps the sector that starts at the direction `from` and sweeps counter-clockwise (clockwise if negative).
  void ClipToSector(Vec2 center, float fromDegrees, float sweepDegrees);

  /// Three for each triangle.
  std::span<const UiVertex> Vertices() const { return vertices_; }

 private:
  std::vector<UiVertex> vertices_;
  Color color_;
};

}  // namespace quorva
