/*
 * Tests points against a plane's polygon or rectangle, and copies out a face's mesh only while it
 * is tracked.
 */
#include "platform/device/trackable.h"

namespace quorva {

bool DetectedPlane::PolygonContains(Vec3 point) const {
  const Vec3 normal = centerPose.Up();
  for (std::size_t i = 0; i < boundary.size(); ++i) {
    const Vec3 edge = boundary[(i + 1) % boundary.size()] - boundary[i];
    // Zero passes, so a point on an edge is inside. Height above the plane adds nothing to this
    // product.
    if (Dot(Cross(edge, point - boundary[i]), normal) < 0) return false;
  }
  // An empty boundary skips the loop and must not contain everything.
  return !boundary.empty();
}

bool DetectedPlane::BoundsContain(Vec3 point) const {
  const Vec3 local = centerPose.Inverse() * point;
  return std::abs(local.x) <= size.x / 2 && std::abs(local.z) <= size.y / 2;
}

bool AugmentedFace::GetVertices(std::vector<Vec3>& out) const {
  if (!IsTracking()) return false;
  out = vertices;
  return true;
}

bool AugmentedFace::GetNormals(std::vector<Vec3>& out) const {
  if (!IsTracking()) return false;
  out = normals;
  return true;
}

}  // namespace quorva
