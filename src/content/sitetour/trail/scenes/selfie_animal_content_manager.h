#pragma once

#include <string>
#include <vector>

#include "content/sitetour/trail/base/bugaksan_ar_content_manager.h"

namespace quorva::trail {

/// Animals that hang before the AR camera and move with it, for selfies.
/// The animals are children of the AR camera, which may stay when the content goes, so they go with this manager.
class SelfieAnimalContentManager final : public BugaksanARContentManager {
 public:
  static constexpr const char* SEF_ANIMAL_TAG = "SEF_ANI";

  void ARContentStart() override;

 private:
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void OnDestroy() override;

  std::vector<AssetRef<Template>> animalPrefabList;
  std::vector<Ref<SceneObject>> animals_;  ///< Those made under the camera.

  QUORVA_DESCRIBE(SelfieAnimalContentManager, BugaksanARContentManager);
};

}  // namespace quorva::trail
