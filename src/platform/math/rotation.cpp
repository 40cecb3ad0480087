/*
 * Builds, measures and blends rotations as quaternions. The functions lean on one another:
 * `LookRotation` falls back on `FromToRotation`, which takes its half turns from `AngleAxis`, and
 * `RotateTowards` measures with `Angle`, then blends by a share of it.
 */
#include "platform/math/rotation.h"

namespace quorva {
namespace {

/// A rounding error below zero must read as 0, not as nearly a full turn.
float WrapDegrees(double radians) {
  const double degrees = radians * 180 / std::numbers::pi;
  // So -90 reads as 270, but -0.00005 as 0.
  return static_cast<float>(degrees < -1e-4 ? degrees + 360 : std::max(0.0, degrees));
}

}  // namespace

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // The third column is the turned forward axis. This length is never negative, so pitch stays
  // within 90 degrees of level: `Euler(100, 0, 0)` comes back as (80, 180, 180), the same
  // rotation.
  const double cosPitch = std::hypot(m[2].x, m[2].z);
  const float pitch = WrapDegrees(std::atan2(-m[2].y, cosPitch));
  // Looking straight up or down, yaw and roll turn about the same axis: yaw takes it all.
  if (cosPitch < 1e-5) return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const float length = Length(axis);
  return length > 1e-12f ? glm::angleAxis(degrees * kDegToRad, axis / length) : Quat();
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0) || !IsFinite(z)) return {};
  const Vec3 x = Normalized(Cross(Normalized(up), z));
  // Here `up` is zero or parallel to `forward`, so it fixes no roll.
  if (x == Vec3(0) || !IsFinite(x)) return FromToRotation(kForward, z);
  return Normalized(glm::quat_cast(Mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = Dot(a, b);
  // This is the half-angle quaternion before normalizing: at 90 degrees, w is 1 and the axis has
  // length 1. Near opposite directions both shrink to nothing, so a half turn about a
  // perpendicular axis takes over.
  if (cosine > -0.999999f) return Normalized(Quat(1 + cosine, Cross(a, b)));
  return AngleAxis(180, ProjectOnPlane(std::abs(a.y) < 0.9f ? kUp : kRight, a));
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // The absolute w makes a quaternion and its negative, which are one rotation, measure alike.
  return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  return Normalized(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Quat SlerpUnclamped(Quat a, Quat b, float t) { return Normalized(glm::slerp(Normalized(a), Normalized(b), t)); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
  if (Normalized(a) == Vec3(0) || Normalized(b) == Vec3(0)) return Lerp(a, b, t);
  return Slerp(Quat(), FromToRotation(a, b), t) * Normalized(a) * Lerp(Length(a), Length(b), t);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const Mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace quorva
