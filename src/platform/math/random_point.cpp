#include "platform/math/random_point.h"

#include <cmath>
#include <numbers>

namespace quorva {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

Vec2 RandomInsideUnitCircle(RandomSource& source) {
  // The square root of the radius spreads the points evenly over the area, not along the radius.
  const float radius = std::sqrt(source.Value());
  const float angle = kTurn * source.Value();
  return radius * Vec2(std::cos(angle), std::sin(angle));
}

Vec3 RandomOnUnitSphere(RandomSource& source) {
  // Even in height, then even around: the area of a band of a sphere depends only on its height.
  const float y = 2 * source.Value() - 1;
  const float angle = kTurn * source.Value();
  const float ring = std::sqrt(std::max(0.0f, 1 - y * y));
  return {ring * std::cos(angle), y, ring * std::sin(angle)};
}

Vec3 RandomInsideUnitSphere(RandomSource& source) {
  const Vec3 direction = RandomOnUnitSphere(source);
  return std::cbrt(source.Value()) * direction;
}

}  // namespace quorva
