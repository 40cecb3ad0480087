#pragma once

#include "platform/scene/behaviour.h"

namespace quorva::core {

/// Adds a collider of its object's mesh.
class SpownMeshCollider final : public Behaviour {
  void Start() override;

  QUORVA_DESCRIBE(SpownMeshCollider, Behaviour);
};

}  // namespace quorva::core
