#pragma once

#include <optional>

#include "platform/math/rotation.h"
#include "platform/math/vector.h"

namespace quorva {

/// A rectangle from its bottom left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return Min() + Size(); }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

  friend bool operator==(const Rect&, const Rect&) = default;
};

/// An axis-aligned box.
struct Bounds {
  Vec3 center;
  Vec3 size;

  static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

  Vec3 Extents() const { return size * 0.5f; }
  Vec3 Min() const { return center - Extents(); }
  Vec3 Max() const { return center + Extents(); }
  bool Contains(Vec3 point) const { return glm::all(glm::lessThanEqual(glm::abs(point - center), Extents())); }
  void Encapsulate(Vec3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }

  /// The smallest box around this one as `matrix` places it.
  Bounds Transformed(const Mat4& matrix) const;
};

/// A place and an orientation.
struct Pose {
  Vec3 position;
  Quat rotation;

  Vec3 Right() const { return rotation * kRight; }
  Vec3 Up() const { return rotation * kUp; }
  Vec3 Forward() const { return rotation * kForward; }
  Pose Inverse() const { return {quorva::Inverse(rotation) * -position, quorva::Inverse(rotation)}; }
  Mat4 ToMatrix() const { return ComposeMatrix(position, rotation); }

  /// Takes a point or a pose from this pose's space to the outer one.
  Vec3 operator*(Vec3 point) const { return position + rotation * point; }
  Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }

  friend bool operator==(const Pose&, const Pose&) = default;
};

struct Ray {
  Ray() = default;
  Ray(Vec3 from, Vec3 toward) : origin(from), direction(Normalized(toward)) {}

  Vec3 PointAt(float distance) const { return origin + direction * distance; }

  Vec3 origin;
  Vec3 direction = kForward;  ///< Of length 1.
};

/// The points p with Dot(normal, p) + distance = 0.
struct Plane {
  Plane() = default;
  Plane(Vec3 facing, Vec3 through) : normal(Normalized(facing)), distance(-Dot(normal, through)) {}

  /// Positive on the side that the normal points to.
  float SignedDistance(Vec3 point) const { return Dot(normal, point) + distance; }
  Vec3 ClosestPoint(Vec3 point) const { return point - normal * SignedDistance(point); }

  /// How far along the ray it is met, from either side; nothing if it is parallel or behind.
  std::optional<float> Raycast(const Ray& ray) const;

  Vec3 normal = kUp;
  float distance = 0;
};

}  // namespace quorva
