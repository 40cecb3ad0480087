#pragma once

#include "content/sitetour/games/dog/dog_practice_scenario_controller.h"
#include "content/sitetour/trail/base/bugaksan_ar_content_manager.h"

namespace quorva::games {

/// The military-dog practice of the trail. It waits for the dog, the disc and the gauges of its package, starts the
/// practice after the trail's intro, and shows the host's tutorial before the first take, once.
/// It keeps the package's templates and gauge record for the node and hands them to the scenario, which makes the dog
/// and the disc and owns them.
class MilitaryDogContentManager final : public trail::BugaksanARContentManager {
 public:
  static constexpr const char* DOG_VOP_TAG = "BUG_DOG_ANIMAL";
  static constexpr const char* DISC_VOP_TAG = "BUG_DOG_DISC";
  static constexpr const char* GAUGE_VOP_TAG = "BUG_DOG_UI";

  void ARContentStart() override;
  void StartPracticeContent();
  void ARContentTutoStart();
  void ARContentTutoEnd() override;
  void ARContentRetry() override;

  Ref<Transform> currentAnchor;
  Ref<DogPracticeScenarioController> scenarioController;

 private:
  void Update() override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;

  AssetRef<Template> dogVopPrefab;
  AssetRef<Template> discVopPrefab;
  std::optional<DogPracticeGaugeVOP> gaugeVOP;
  int vopLoadCnt = 0;

  QUORVA_DESCRIBE(MilitaryDogContentManager, trail::BugaksanARContentManager, Fields(currentAnchor, scenarioController),
                  Methods(StartPracticeContent, ARContentTutoStart));
};

}  // namespace quorva::games
