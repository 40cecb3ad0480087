#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/math/scalar.h"

/// Space is left-handed: x right, y up, z forward, in metres. Vectors start as zero, matrices as the identity.
namespace quorva {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

constexpr Vec3 kRight(1, 0, 0);
constexpr Vec3 kUp(0, 1, 0);
constexpr Vec3 kForward(0, 0, 1);

template <int N>
using Vec = glm::vec<N, float>;

template <int N>
float Dot(Vec<N> a, Vec<N> b) {
  return glm::dot(a, b);
}

inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

template <int N>
float SqrLength(Vec<N> v) {
  return Dot(v, v);
}

template <int N>
float Length(Vec<N> v) {
  return glm::length(v);
}

template <int N>
float Distance(Vec<N> a, Vec<N> b) {
  return Length(a - b);
}

/// Zero for a vector too short to have a direction.
template <int N>
Vec<N> Normalized(Vec<N> v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vec<N>(0);
}

/// Equal to within a hundredth of a millimetre.
template <int N>
bool Approximately(Vec<N> a, Vec<N> b) {
  return SqrLength(a - b) < 1e-10f;
}

template <int N>
bool IsFinite(Vec<N> v) {
  return std::isfinite(Dot(v, Vec<N>(0)));
}

template <int N>
Vec<N> LerpUnclamped(Vec<N> a, Vec<N> b, float t) {
  return a + (b - a) * t;
}

template <int N>
Vec<N> Lerp(Vec<N> a, Vec<N> b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

template <int N>
Vec<N> ClampLength(Vec<N> v, float max) {
  return SqrLength(v) > max * max ? Normalized(v) * max : v;
}

template <int N>
Vec<N> MoveTowards(Vec<N> from, Vec<N> to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

/// In [0, 180] degrees; 0 if either vector is zero.
template <int N>
float Angle(Vec<N> from, Vec<N> to) {
  const float lengths = std::sqrt(SqrLength(from) * SqrLength(to));
  return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

/// Degrees; positive where a positive turn about `axis` leads from `from` to `to`.
inline float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

/// Degrees; positive counter-clockwise.
inline float SignedAngle(Vec2 from, Vec2 to) { return Angle(from, to) * Sign(from.x * to.y - from.y * to.x); }

Vec3 Project(Vec3 v, Vec3 onto);
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return Vec3(matrix * Vec4(vector, 0)); }

/// "(1.0, 2.5)", as the log shows vectors.
std::string ToString(Vec2 v);
std::string ToString(Vec3 v);

}  // namespace quorva
