#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

/// Components that, on waking, destroy what they are told to and then themselves.
namespace quorva::core {

/// On waking, destroys the listed components and itself.
class DestroyComponent final : public Behaviour {
  void Awake() override;

  std::vector<Ref<Component>> components;

  QUORVA_DESCRIBE(DestroyComponent, Behaviour, Fields(components));
};

/// Marks a component that keeps a quad filling the screen.
class IScreenFitQuad {
 public:
  virtual ~IScreenFitQuad() = default;
};

/// On waking, destroys the screen-fitting component beside it and itself.
class DestroyScreenFitQuad final : public Behaviour {
  void Awake() override;

  QUORVA_DESCRIBE(DestroyScreenFitQuad, Behaviour);
};

}  // namespace quorva::core
