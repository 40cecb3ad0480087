/*
 * Stores the two records of a zoo node as they arrive and uses them later, when the shared spawner
 * asks for the animal and its preview.
 */
#include "content/animals/spawning/old_animal_zoo_controller.h"

#include "content/animals/motion/summoned_animal_manager.h"

namespace quorva::animals {

void OldAnimalZooController::ContentMainVOPConvert(const std::string&, const std::string&,
                                                   const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop->VOPTag == "BaseAnimal") CurrentVOPData.animalProperty = vop->VOPData().To<BaseAnimalProperty>();
  if (vop->VOPTag == "AnimalSpawnData") CurrentVOPData.spawnData = vop->VOPData().To<AnimalSpawnData>();
}

void OldAnimalZooController::Create_CurrentAnimal() {
  // The record is there, because `ContentStart` checks `HasAnimalRecord` before it calls this.
  currentAnimal = InstantiateAnimal<SummonedAnimalManager>(CurrentVOPData.animalProperty->basePrefab);
}

void OldAnimalZooController::PoseForPreview() {
  if (!CurrentVOPData.spawnData) return;
  PoseBeforeCamera(CurrentVOPData.spawnData->position, CurrentVOPData.spawnData->scale);
  // The shadow stays off until placement, when `OnActiveShadow` turns it on.
  SetPartActive("AndyBlobShadow", false);
}

}  // namespace quorva::animals
