#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/math/vector.h"

/// Angles are in degrees. Euler angles apply z, then x, then y.
namespace quorva {

/// Starts as the identity. Mind that glm's own constructor takes w first: prefer `QuatXYZW`.
using Quat = glm::quat;

inline Quat QuatXYZW(float x, float y, float z, float w) { return {w, x, y, z}; }
inline Vec4 ToXYZW(Quat q) { return {q.x, q.y, q.z, q.w}; }

Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }

/// Each in [0, 360).
Vec3 EulerAngles(Quat rotation);

/// The identity for a zero axis.
Quat AngleAxis(float degrees, Vec3 axis);

/// Turns z to `forward` and y as near as it can to `up`. The identity for a zero `forward`; always finite.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest turn that takes one direction to the other.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

/// The identity for a zero quaternion.
inline Quat Normalized(Quat rotation) { return glm::normalize(rotation); }
inline bool IsFinite(Quat rotation) { return IsFinite(ToXYZW(rotation)); }

/// The size of the turn between two rotations.
float Angle(Quat a, Quat b);

/// All take the shorter way round.
Quat Lerp(Quat a, Quat b, float t);
Quat SlerpUnclamped(Quat a, Quat b, float t);
inline Quat Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 a, Vec3 b, float t);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

}  // namespace quorva
