/*
 * Matchers that compare vectors by distance and rotations by angle, with printers that make a
 * failed match readable.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/math/rotation.h"

namespace glm {

// It stands in glm's namespace because GoogleTest finds `PrintTo` through the argument's type. A
// vector prints as "(0, 1, 0)".
template <int N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
  for (int i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
  *out << ")";
}

inline void PrintTo(const quat& q, std::ostream* out) { PrintTo(quorva::EulerAngles(q), out); }

}  // namespace glm

namespace quorva::test {

// The limit itself still matches.
MATCHER_P2(IsWithin, distance, expected, "") { return Distance(arg, expected) <= distance; }
MATCHER_P2(IsWithinDegrees, degrees, expected, "") { return Angle(arg, expected) <= degrees; }

/// EXPECT_THAT(transform->Position(), Near(Vec3(0, 1, 0)));
template <int N>
auto Near(Vec<N> expected, float distance = 1e-4f) {
  return IsWithin(distance, expected);
}

inline auto Near(Quat expected, float degrees = 0.01f) { return IsWithinDegrees(degrees, expected); }

}  // namespace quorva::test
