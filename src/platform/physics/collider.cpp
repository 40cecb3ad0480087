/*
 * Turns each collider's fields and world scale into a SolidForm, from which the physics shape is
 * made. CurrentSolid asks the subclass for its form on every call, so changed fields take effect
 * without any notice. Scale goes into the form, since SolidPose carries only place and rotation.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_system.h"
#include "platform/physics/solid.h"
#include "platform/render/mesh_filter.h"

namespace quorva {

using detail::PhysicsSystem;
using detail::SolidForm;

Ref<Rigidbody> Collider::AttachedBody() const {
  const std::uint64_t version = Scene::Current().HierarchyVersion();
  if (attachedBodyVersion_ != version) {
    attachedBody_ = GetComponentInParent<Rigidbody>();
    attachedBodyVersion_ = version;
  }
  return attachedBody_;
}

Bounds Collider::WorldBounds() {
  const auto solid = CurrentSolid();
  return solid ? solid->BoundsAt(SolidPose()) : Bounds{SolidPose().position};
}

std::shared_ptr<detail::Solid> Collider::CurrentSolid() {
  const SolidForm form = Form(GetTransform()->LossyScale());
  // An unchanged form keeps the same object; the dynamics compare solids by pointer and rebuild a
  // body when one differs.
  if (!solid_ || !solid_->Has(form)) solid_ = detail::Solid::Make(form);
  return solid_;
}

Pose Collider::SolidPose() const { return {GetTransform()->TransformPoint(center), GetTransform()->Rotation()}; }

void Collider::OnEnable() { PhysicsSystem::Current().colliders.emplace_back(this); }
void Collider::OnDisable() { std::erase(PhysicsSystem::Current().colliders, this); }

SolidForm BoxCollider::Form(Vec3 scale) const { return {SolidForm::Kind::Box, glm::abs(size * scale) / 2.0f}; }

SolidForm SphereCollider::Form(Vec3 scale) const {
  // Absolute values let a mirrored scale work: radius 0.5 at scale (1, -3, 2) gives 1.5.
  const Vec3 radii = glm::abs(scale * radius);
  return {SolidForm::Kind::Sphere, {std::max({radii.x, radii.y, radii.z}), 0, 0}};
}

SolidForm CapsuleCollider::Form(Vec3 scale) const {
  const int axis = Clamp(direction, 0, 2);
  const Vec3 radii = glm::abs(scale * radius);
  const float across = std::max(radii[(axis + 1) % 3], radii[(axis + 2) % 3]);
  // The caps take one radius at either end. Radius 0.5 and height 3 at scale (1, 2, 1) leave 6 - 1
  // = 5 of straight length; a capsule too short for its caps gets 0.
  return {SolidForm::Kind::Capsule, {across, std::max(0.0f, std::abs(height * scale[axis]) - 2 * across), 0}, axis};
}

SolidForm MeshCollider::Form(Vec3 scale) const {
  const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  const AssetRef<Mesh> mesh = sharedMesh || !filter ? sharedMesh : filter->SharedMesh();
  const Ref<Rigidbody> body = AttachedBody();
  // Read afresh each time, so switching isKinematic also switches the kind of shape.
  const bool hull = convex || (body && !body->isKinematic);
  return {hull ? SolidForm::Kind::Hull : SolidForm::Kind::Triangles, scale, 0, mesh, mesh ? mesh->Revision() : 0};
}

}  // namespace quorva
