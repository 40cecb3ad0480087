#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>

#include "platform/physics/physics.h"

/// Only for this folder's source files: Bullet's headers go no further.
namespace quorva::detail {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(const Pose& pose) {
  const Quat q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w).normalized(), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

/// A collision shape that never changes: a collider that does gets a new one.
class Solid final {
 public:
  /// Null for a form without extent, or with a missing or broken mesh.
  static std::shared_ptr<Solid> Make(const SolidForm& form);

  /// True within the rounding noise that turning an object puts on its world scale.
  bool Has(const SolidForm& form) const;

  Bounds BoundsAt(const Pose& pose) const;
  std::optional<RaycastHit> Raycast(const Pose& pose, const Ray& ray) const;

  btCollisionShape& Shape() const { return *shape_; }
  btCollisionObject ObjectAt(const Pose& pose) const;

 private:
  std::unique_ptr<btCollisionShape> MakeShape();
  std::unique_ptr<btCollisionShape> MakeHull() const;
  std::unique_ptr<btCollisionShape> MakeTriangles();

  SolidForm form_;
  btTriangleMesh triangles_;
  std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace quorva::detail
