#pragma once

#include "ar/manipulation/mode_manager.h"
#include "content/animals/pet/interaction_animal.h"

namespace quorva::animals {

/// A mode manager whose target is any collider of an interactive animal.
class AnimalModeManager : public ar::ManipulationModeManager {
 public:
  /// A locked mode disables every manipulator.
  bool Set_ManipulatorMode(ar::EManipulatorType type) final;

 protected:
  /// Starts mode `T` and returns the animal under the pointer, unless that mode is locked or there is none.
  Ref<IInteractionAnimal> GrabAnimal();

 private:
  QUORVA_DESCRIBE(AnimalModeManager, ManipulationModeManager);
};

/// That of "ar/pet_manipulation_rig". A pet plays its carried motion for as long as it is held.
/// It starts paused and without locks, whatever its template says.
class QuorvaARManipulationManagerForMiniAnimal final : public AnimalModeManager {
  void Awake() override;
  bool TryGrabTarget() override;
  void OnTargetReleased() override;
  bool IsOnPlane() const;

  QUORVA_DESCRIBE(QuorvaARManipulationManagerForMiniAnimal, AnimalModeManager);
};

/// A plainer one: it chooses the mode only as the pointer goes down, and leaves selecting to the manipulators.
class QuorvaARManipulationManager_Old final : public AnimalModeManager {
  bool TryGrabTarget() override { return static_cast<bool>(GrabAnimal()); }
  void OnHold() override {}
  bool ManagesSelection() const override { return false; }

  QUORVA_DESCRIBE(QuorvaARManipulationManager_Old, AnimalModeManager);
};

}  // namespace quorva::animals
