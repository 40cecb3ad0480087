/*
 * Lets the pointer grab an animal and sets the manipulators to match. A grab casts a ray, looks
 * for an animal at or above the collider that it hits, and switches to mode `T`. The pet manager
 * then adds the carried motion and, on planes, the selection, both of which end on release.
 */
#include "content/animals/manipulation/animal_mode_managers.h"

#include "ar/manipulation/translation_manipulators.h"
#include "content/animals/pet/animal_manager.h"

namespace quorva::animals {

using ar::EManipulatorType;

bool AnimalModeManager::Set_ManipulatorMode(EManipulatorType type) {
  if (!IsLocked(type)) return SwitchTo(type);
  DisableAll();
  return false;
}

Ref<IInteractionAnimal> AnimalModeManager::GrabAnimal() {
  // The lock is checked before the ray is cast, so a locked mode leaves the manipulators as they
  // are. `Set_ManipulatorMode` would disable them all.
  const std::optional<RaycastHit> hit = IsLocked(EManipulatorType::T) ? std::nullopt : RaycastPointer();
  const Ref<IInteractionAnimal> animal = hit ? hit->collider->GetComponentInParent<IInteractionAnimal>() : nullptr;
  return animal && Set_ManipulatorMode(EManipulatorType::T) ? animal : nullptr;
}

void QuorvaARManipulationManagerForMiniAnimal::Awake() {
  // Set before the base class wakes, so that it finds these values and not the template's.
  SelectiveLockList.clear();
  IsManipulatorPause = true;
  AnimalModeManager::Awake();
}

bool QuorvaARManipulationManagerForMiniAnimal::TryGrabTarget() {
  const Ref<IInteractionAnimal> animal = GrabAnimal();
  if (!animal) return false;
  if (const auto pet = Target->GetComponent<AnimalManager>()) pet->Set_AnimalAnimation(EAnimalAnimation::Move_Control);
  // Read only after the grab, which may have changed the current manipulator. `IsOnPlane` depends
  // on that too.
  const auto translation = CurrentManipulator().As<ar::TranslationManipulatorForQuorvaAR_Old>();
  if (translation && animal->AnimalAnimator()) translation->Target2D = animal->AnimalAnimator()->GetTransform();
  if (IsOnPlane()) ShowSelection();
  return true;
}

void QuorvaARManipulationManagerForMiniAnimal::OnTargetReleased() {
  if (const auto pet = Target->GetComponentInParent<AnimalManager>()) pet->Set_AnimalAnimation(EAnimalAnimation::Idle);
  if (IsOnPlane()) SelectionManipulator->Set_Visualization(false);
}

bool QuorvaARManipulationManagerForMiniAnimal::IsOnPlane() const {
  return CurrentManipulator()->spawnType == ar::ESpawnerType::PLANE;
}

}  // namespace quorva::animals
