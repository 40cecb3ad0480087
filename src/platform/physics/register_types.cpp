/*
 * Registers the render types first, then the colliders, the rigid body and the character joint, so
 * one call covers both sets.
 */
#include "platform/physics/register_types.h"

#include "platform/physics/character_joint.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/register_types.h"

namespace quorva {

void RegisterPhysicsTypes() {
  RegisterRenderTypes();
  Register<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody, CharacterJoint>();
}

}  // namespace quorva
