/*
 * Answers ray queries by walking the current scene's collider list directly, so they need no body
 * and no step. Gravity is kept on that same scene, and a value that is not finite is refused
 * before it is stored.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_system.h"
#include "platform/physics/solid.h"

namespace quorva {

using detail::PhysicsSystem;

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  std::optional<RaycastHit> nearest;
  for (const Ref<Collider> collider : PhysicsSystem::Current().colliders) {
    const auto solid = layers.Contains(collider->Owner()->Layer()) ? collider->CurrentSolid() : nullptr;
    const std::optional<RaycastHit> hit = solid ? solid->Raycast(collider->SolidPose(), ray) : std::nullopt;
    if (!hit || hit->distance > maxDistance) continue;
    nearest = hit;
    nearest->collider = collider;
    // Each hit shortens the limit: after one at 4, a hit at 6 is skipped, so the last one kept is
    // the nearest.
    maxDistance = hit->distance;
  }
  return nearest;
}

Vec3 Physics::Gravity() { return PhysicsSystem::Current().gravity; }

void Physics::SetGravity(Vec3 gravity) {
  if (!IsFinite(gravity)) Fail("gravity must be finite");
  PhysicsSystem::Current().gravity = gravity;
}

}  // namespace quorva
