#pragma once

namespace quorva {

/// Makes colliders, bodies and joints known by name.
void RegisterPhysicsTypes();

}  // namespace quorva
