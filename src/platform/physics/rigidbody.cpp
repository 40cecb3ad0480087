/*
 * Turns forces into changes of velocity or acceleration, and lists the body with the current scene
 * while it is enabled.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/physics_system.h"

namespace quorva {

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (mode == ForceMode::Force || mode == ForceMode::Impulse) force /= mass;
  // Checked after the division, so a mass of zero, which gives infinity or NaN, changes nothing.
  if (isKinematic || !IsFinite(force)) return;
  (mode == ForceMode::Force || mode == ForceMode::Acceleration ? acceleration_ : velocity) += force;
}

void Rigidbody::OnEnable() { detail::PhysicsSystem::Current().AddBody(this); }
void Rigidbody::OnDisable() { std::erase(detail::PhysicsSystem::Current().bodies, this); }

}  // namespace quorva
