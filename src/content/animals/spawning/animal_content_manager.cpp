/*
 * Gathers an animal's package data, then creates the animal and poses it. The base data must have
 * arrived before creation, which reads the prefab from it, while the spawn data may be absent.
 */
#include "content/animals/spawning/animal_content_manager.h"

#include "ar/session/ar_camera_manager.h"
#include "content/animals/pet/animal_manager.h"
#include "content/animals/pet/interaction_animal.h"

namespace quorva::animals {

void AnimalContentManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                                 const AssetRef<core::IVOPDataProperty>& vop) {
  // Each tag fills its own record, so the two may come in either order. A later one with the same
  // tag replaces the earlier, and other tags are ignored.
  if (vop->VOPTag == "Animal") CurrentVOPData.baseVop = vop->VOPData().To<AnimalVOP>();
  if (vop->VOPTag == "AnimalSpawnData") CurrentVOPData.spawnData = vop->VOPData().To<AnimalSpawnData>();
}

void AnimalContentManager::ClearRecords() {
  CurrentAnimal = nullptr;
  CurrentVOPData = {};
}

void AnimalContentManager::Create_CurrentAnimal() {
  CurrentAnimal = InstantiateAnimal<AnimalManager>(CurrentVOPData.baseVop->AnimalPrefab);
  CurrentAnimal->Set_LookTarget(ar::ARCameraManager::ARCamera()->GetTransform());
  // The adapter is optional; a prefab without one is still set up.
  if (const auto adapter = CurrentAnimal->GetComponentInChildren<IInteractionAnimal>()) {
    adapter->SetAnimalMgr(CurrentAnimal);
  }
  CurrentAnimal->Set_AnimalAnimation(EAnimalAnimation::Idle);
}

void AnimalContentManager::PoseForPreview() {
  constexpr float kPreviewScale = 0.8f;
  // Without spawn data the animal stands at `kForward` with scale 1, shown at 0.8. The authored
  // height is dropped in either case.
  const AnimalSpawnData spawn = CurrentVOPData.spawnData.value_or(AnimalSpawnData{kForward, {}, Vec3(1)});
  PoseBeforeCamera({spawn.position.x, 0, spawn.position.z}, spawn.scale * kPreviewScale);
  SetPartActive("Shadow Plane", false);
}

void AnimalContentManager::OnActiveShadow() {
  // The second part is tried only when the call for the first returns false.
  if (!SetPartActive("Shadow Plane", true)) SetPartActive("AndyBlobShadow", true);
}

}  // namespace quorva::animals
