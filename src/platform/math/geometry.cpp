/*
 * Places a box under a matrix and meets a ray with a plane.
 */
#include "platform/math/geometry.h"

namespace quorva {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // Absolute columns add up how far each axis reaches: turned 45 degrees about y, a unit cube
  // becomes 1.41 wide in x and z.
  const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
  return {TransformPoint(matrix, center), reach * glm::abs(size)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float approach = Dot(ray.direction, normal);
  if (std::abs(approach) < 1e-7f) return std::nullopt;
  const float along = -SignedDistance(ray.origin) / approach;
  return along > 0 ? std::optional(along) : std::nullopt;
}

}  // namespace quorva
