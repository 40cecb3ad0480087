/*
 * Collects tagged animal templates as the package is read, then makes one copy of each under the
 * AR camera when the content starts, so templates have to arrive before ARContentStart() walks the
 * list.
 */
#include "content/sitetour/trail/scenes/selfie_animal_content_manager.h"

#include "ar/session/ar_camera_manager.h"
#include "core/logging/dev_tool.h"
#include "platform/render/camera.h"

namespace quorva::trail {

void SelfieAnimalContentManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                                       const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop->VOPTag != SEF_ANIMAL_TAG) return;
  if (const auto animal = vop->VOPData().Or<AssetRef<Template>>()) animalPrefabList.push_back(animal);
}

void SelfieAnimalContentManager::ARContentStart() {
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  if (!camera) return core::DevTool::SystemErrorLog("SelfieAnimal", "ARCamera is null");
  for (const AssetRef<Template>& animal : animalPrefabList) {
    animals_.push_back(Instantiate(animal, camera->GetTransform()));
  }
}

void SelfieAnimalContentManager::OnDestroy() {
  for (const Ref<SceneObject>& animal : animals_) {
    // An animal may already have gone with its camera, so each handle is tested first.
    if (animal) Destroy(animal);
  }
}

}  // namespace quorva::trail
