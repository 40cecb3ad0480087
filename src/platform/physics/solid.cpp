/*
 * Builds Bullet shapes from collider forms and answers bounds and ray queries on them at a given
 * pose. A form that yields no shape yields no solid either, so the queries can count on having
 * one. The pose is passed in with each query and is not stored, while the size is built into the
 * shape, so a new size needs a new solid.
 */
#include "platform/physics/solid.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace quorva::detail {
namespace {

/// Bullet's own margin, 4 cm, would round off everything of the size of a pet.
constexpr btScalar kMargin = 0.001;

}  // namespace

std::shared_ptr<Solid> Solid::Make(const SolidForm& form) {
  if (!IsFinite(form.size) || form.size == Vec3()) return nullptr;
  const auto solid = std::make_shared<Solid>();
  solid->form_ = form;
  // The form must be stored first, since MakeShape and its helpers read it from the member.
  solid->shape_ = solid->MakeShape();
  return solid->shape_ ? solid : nullptr;
}

// The tolerance grows with the size: a size vector of length 10 may differ by 0.001.
bool Solid::Has(const SolidForm& form) const {
  return form.kind == form_.kind && form.axis == form_.axis && form.mesh == form_.mesh &&
         form.meshRevision == form_.meshRevision && Distance(form.size, form_.size) <= 1e-4f * Length(form.size);
}

std::unique_ptr<btCollisionShape> Solid::MakeShape() {
  const Vec3 size = form_.size;
  if (form_.kind == SolidForm::Kind::Box) {
    // Bullet takes half extents, so a size of (1, 2, 3) gives a box of 2 by 4 by 6. A flat side is
    // raised to 1e-5.
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(size, 1e-5f)));
    // A very small box may already have a smaller margin, which is kept.
    box->setMargin(std::min(kMargin, box->getMargin()));
    return box;
  }
  if (form_.kind == SolidForm::Kind::Sphere) return std::make_unique<btSphereShape>(size.x);
  // The height counts only the stretch between the centres of the caps: radius 0.5 and height 1
  // make a capsule 2 long.
  if (form_.kind == SolidForm::Kind::Capsule) {
    if (form_.axis == 0) return std::make_unique<btCapsuleShapeX>(size.x, size.y);
    if (form_.axis == 2) return std::make_unique<btCapsuleShapeZ>(size.x, size.y);
    return std::make_unique<btCapsuleShape>(size.x, size.y);
  }
  if (!form_.mesh || !form_.mesh->IsValid() || !IsFinite(form_.mesh->LocalBounds().size)) return nullptr;
  return form_.kind == SolidForm::Kind::Hull ? MakeHull() : MakeTriangles();
}

std::unique_ptr<btCollisionShape> Solid::MakeHull() const {
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vec3& vertex : form_.mesh->Data().vertices) hull->addPoint(ToBullet(vertex * form_.size), false);
  if (hull->getNumPoints() == 0) return nullptr;
  hull->setMargin(kMargin);
  // The points were added without updating the bounds, so these are computed once here, with the
  // margin already set.
  hull->recalcLocalAabb();
  return hull;
}

std::unique_ptr<btCollisionShape> Solid::MakeTriangles() {
  const MeshData& mesh = form_.mesh->Data();
  const std::vector<uint32_t> indexes = mesh.Triangles();
  if (indexes.empty()) return nullptr;
  const auto corner = [&](std::size_t i) { return ToBullet(mesh.vertices[indexes[i]] * form_.size); };
  for (std::size_t i = 0; i + 2 < indexes.size(); i += 3)
    triangles_.addTriangle(corner(i), corner(i + 1), corner(i + 2));
  // The shape refers to the triangles without copying them. They are declared before it in the
  // class, so they outlive it.
  return std::make_unique<btBvhTriangleMeshShape>(&triangles_, false);
}

Bounds Solid::BoundsAt(const Pose& pose) const {
  btVector3 min;
  btVector3 max;
  shape_->getAabb(ToBullet(pose), min, max);
  return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

btCollisionObject Solid::ObjectAt(const Pose& pose) const {
  btCollisionObject object;
  // The object only borrows the shape, so it must not outlive this solid.
  object.setCollisionShape(shape_.get());
  object.setWorldTransform(ToBullet(pose));
  return object;
}

std::optional<RaycastHit> Solid::Raycast(const Pose& pose, const Ray& ray) const {
  // Bullet casts segments, so the ray is cut to the stretch that passes the solid.
  const Bounds bounds = BoundsAt(pose);
  // The reach is the full diagonal of the bounds, ample on either side of the centre. With a unit
  // direction, bounds of (2, 2, 1) and a centre 10 ahead, the cast runs from 7 to 13; it never
  // starts behind the ray's origin.
  const float reach = Length(bounds.size);
  const float nearest = Dot(bounds.center - ray.origin, ray.direction);
  const bool passes = nearest + reach > 0 && Distance(ray.PointAt(nearest), bounds.center) < reach;
  if (!passes || ray.direction == Vec3()) return std::nullopt;
  const btTransform from = ToBullet(Pose{ray.PointAt(std::max(0.0f, nearest - reach))});
  const btTransform to = ToBullet(Pose{ray.PointAt(nearest + reach)});

  btCollisionObject object = ObjectAt(pose);
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  result.m_flags =
      btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // The default one misses capsules by a centimetre.
  btCollisionWorld::rayTestSingle(from, to, &object, shape_.get(), object.getWorldTransform(), result);
  // A fraction of 0 means that the cast began in the solid, which does not count as a hit.
  if (!result.hasHit() || result.m_closestHitFraction <= 0) return std::nullopt;
  const Vec3 point = FromBullet(result.m_hitPointWorld);
  // The collider is left empty for the caller to fill in. The distance is measured from the ray's
  // own origin, not from the start of the cut stretch.
  return RaycastHit{{}, point, Normalized(FromBullet(result.m_hitNormalWorld)), Distance(ray.origin, point)};
}

}  // namespace quorva::detail
