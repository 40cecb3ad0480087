/*
 * Projects one vector onto another and prints vectors with one decimal.
 */
#include "platform/math/vector.h"

#include <fmt/core.h>

namespace quorva {

Vec3 Project(Vec3 v, Vec3 onto) {
  const float sqrLength = SqrLength(onto);
  // Too short an `onto` gives zero, so `ProjectOnPlane` then returns its vector unchanged.
  return sqrLength < 1e-30f ? Vec3(0) : onto * (Dot(v, onto) / sqrLength);
}

std::string ToString(Vec2 v) { return fmt::format("({:.1f}, {:.1f})", v.x, v.y); }
std::string ToString(Vec3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); }

}  // namespace quorva
