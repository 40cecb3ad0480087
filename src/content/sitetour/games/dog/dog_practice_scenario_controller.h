#pragma once

#include <optional>
#include <vector>

#include "content/sitetour/games/dog/disc_path_controller.h"
#include "content/sitetour/games/dog/dog_types.h"
#include "platform/assets/template.h"
#include "platform/base/callback.h"

namespace quorva::games {

class MilitaryDogAnimationController;
class MilitaryDogUIController;

/// Runs the practice: the dog's intro, then three takes in which the disc waits in front of the camera with its
/// flight drawn to the dog, and the gauge decides the throw. A good throw is caught and leads to the next take, with
/// a narrower zone; a miss repeats the take. After the third catch the dog plays its outro and the practice is done.
/// The dog and the disc go with this component.
class DogPracticeScenarioController final : public Behaviour {
 public:
  void StartScenario(AssetRef<Template> dogPrefab, AssetRef<Template> discPrefab,
                     std::vector<DogPracticeUIData> uiDatas, Ref<Transform> anchorTransfor, Action onStart,
                     Action onComplete);
  /// Back to the intro, from any state.
  void ResetScenario();

  void OnDiskButtonClick(bool isSuccess);
  void OnDogAnimationStart(EDogAnimState animState);
  void OnDogAnimationEnd(EDogAnimState animState);
  void PassNextScenario();
  void SetGaugeUI(int dataIdx);
  void RestartDiscSwing();
  /// Puts the disc back in front of the camera, at the throw button's height.
  void ResetDisc();

  EPracticeScenarioState State() const { return scenarioState; }
  Ref<MilitaryDogAnimationController> Dog() const { return dogAnimController; }
  Ref<DiscMoveController> Disc() const { return discController; }

  Ref<MilitaryDogUIController> uiController;
  Ref<DiscPathController> discPathController;
  float setDiscPathTerm = 0.3f;  ///< Seconds between moves of the flight's end onto the catch.

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  Ref<Transform> CameraNode();
  void BeginTake(int take);
  void AimAt(const std::optional<DiscAnimData>& data);

  Ref<DiscMoveController> discController;
  Ref<MilitaryDogAnimationController> dogAnimController;
  Ref<Transform> arCameraTrf;
  std::vector<DogPracticeUIData> gaugeUIDatas;
  EPracticeScenarioState scenarioState = EPracticeScenarioState::None;
  std::optional<DiscAnimData> curDiscAnimData;
  Vec3 discPosOffset;
  Vec3 discRotOffset;
  Vec3 worldBtnPos;
  bool isCalculatePath = false;
  float timer = 0;
  Action onScenarioStart;
  Action onScenarioComplete;

  QUORVA_DESCRIBE(DogPracticeScenarioController, Behaviour, Fields(uiController, discPathController, setDiscPathTerm),
                  Methods(ResetScenario, PassNextScenario, RestartDiscSwing, ResetDisc));
};

}  // namespace quorva::games
