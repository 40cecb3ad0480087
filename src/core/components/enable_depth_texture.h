#pragma once

#include "platform/scene/behaviour.h"

namespace quorva::core {

/// Has the main camera render a depth texture.
class EnableDepthTexture final : public Behaviour {
  void Start() override;

  QUORVA_DESCRIBE(EnableDepthTexture, Behaviour);
};

}  // namespace quorva::core
