/*
 * Fixes the pose in which a joint's two sides are connected, and keeps the joint in the physics
 * system's list while it is enabled.
 */
#include "platform/physics/character_joint.h"

#include "platform/physics/physics_system.h"

namespace quorva {

void CharacterJoint::SetConnectedBody(Ref<Rigidbody> body) {
  connectedBody = body;
  // Remembered apart from the reference, so that a joint whose body is gone is skipped by the
  // dynamics rather than tied to the world.
  holdsBody_ = static_cast<bool>(body);
  ownFrame_ = {anchor * GetTransform()->LossyScale(), LookRotation(Cross(axis, swingAxis), swingAxis)};
  const Pose other = body ? body->GetTransform()->WorldPose() : Pose();
  connectedFrame_ = other.Inverse() * GetTransform()->WorldPose() * ownFrame_;
}

void CharacterJoint::OnEnable() {
  SetConnectedBody(connectedBody);
  detail::PhysicsSystem::Current().joints.emplace_back(this);
}

void CharacterJoint::OnDisable() { std::erase(detail::PhysicsSystem::Current().joints, this); }

}  // namespace quorva
