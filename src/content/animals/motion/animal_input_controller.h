#pragma once

#include "content/animals/pet/interaction_animal.h"
#include "core/behaviour/quorva_ar_behavior.h"

namespace quorva::animals {

/// Tells the animal that spawned last, in every frame, what the primary pointer is doing.
/// It sits on the root of the pet's and the zoo's content templates and only refers to the animal, which its spawner
/// owns.
class AnimalInputController final : public core::QuorvaARBehavior {
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void Update() override;

  void OnARObjSummon(Arguments args);

  Ref<IInteractionAnimal> currentAnimal;

  QUORVA_DESCRIBE(AnimalInputController, QuorvaARBehavior);
};

/// Marks the root of a test scene.
class AnimalARTestManager final : public Component {
  QUORVA_DESCRIBE(AnimalARTestManager, Component);
};

}  // namespace quorva::animals
