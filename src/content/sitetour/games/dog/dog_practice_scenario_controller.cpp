/*
 * Steps the practice from the intro through three takes to the outro, driven by callbacks from the
 * gauge and the dog rather than by a loop. The gauge's result enters at OnDiskButtonClick, which
 * picks the dog's animation; the start of that clip releases the disc, and its end moves on or
 * repeats the take. Both halves share curDiscAnimData, which holds the take's catch, or the miss's
 * while a miss plays. StartScenario has to come first, since it makes the dog and the disc and
 * binds the animation callbacks.
 */
#include "content/sitetour/games/dog/dog_practice_scenario_controller.h"

#include "ar/session/ar_camera_manager.h"
#include "content/sitetour/games/dog/military_dog_animation_controller.h"
#include "content/sitetour/games/dog/military_dog_ui_controller.h"
#include "core/bus/message_customer.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace quorva::games {

using Bus = core::MessageCustomer_Base;

void DogPracticeScenarioController::Awake() {
  CameraNode();
  if (uiController) uiController->onCompleteGauging.Connect(this, &DogPracticeScenarioController::OnDiskButtonClick);
}

Ref<Transform> DogPracticeScenarioController::CameraNode() {
  // The camera may not be there yet at Awake, so the lookup is repeated on later calls until it
  // succeeds, and the result is then kept.
  if (!arCameraTrf) {
    if (const Ref<Camera> camera = ar::ARCameraManager::ARCamera()) arCameraTrf = camera->GetTransform();
  }
  return arCameraTrf;
}

void DogPracticeScenarioController::OnDestroy() {
  // The thrown disc flies free of the camera, so it would outlive the content.
  if (discController) Destroy(discController->Owner());
  if (dogAnimController) Destroy(dogAnimController->Owner());
}

void DogPracticeScenarioController::StartScenario(AssetRef<Template> dogPrefab, AssetRef<Template> discPrefab,
                                                  std::vector<DogPracticeUIData> uiDatas, Ref<Transform> anchorTransfor,
                                                  Action onStart, Action onComplete) {
  Bus::SendEventMessage(core::C_ContentEvent::Req_CommonSpawnARSetting);
  onScenarioStart = std::move(onStart);
  onScenarioComplete = std::move(onComplete);
  if (!dogPrefab || !discPrefab) return LogError("The practice has no dog or no disc");

  const Ref<SceneObject> dog = Instantiate(dogPrefab, anchorTransfor);
  dogAnimController = dog->GetComponent<MilitaryDogAnimationController>();
  const Ref<SceneObject> disc = Instantiate(discPrefab, CameraNode());
  discController = disc->GetComponent<DiscMoveController>();
  if (!dogAnimController || !discController) return LogError("The practice's dog or disc lacks its controller");
  if (discPathController) discPathController->discController = discController;

  // The resting pose is read from the template, not from the instance, because ResetDisc
  // overwrites the instance's local position and angles.
  const Ref<Transform> discRoot = discPrefab->Root()->GetTransform();
  discPosOffset = discRoot->LocalPosition();
  discRotOffset = discRoot->LocalEulerAngles();
  ResetDisc();

  gaugeUIDatas = std::move(uiDatas);
  // The new disc has to be in place before SetActiveAnimDisc(0), which shows playerDisc and hides
  // the one in the mouth.
  dogAnimController->playerDisc = disc;
  dogAnimController->SetActiveAnimDisc(0);
  dogAnimController->onEndAnimationNotify = {this, &DogPracticeScenarioController::OnDogAnimationEnd};
  dogAnimController->onStartAnimationNotify = {this, &DogPracticeScenarioController::OnDogAnimationStart};

  // Steps from None to Intro, so it comes after the gauges and callbacks are set: the intro
  // already reads gauge 0, and its end is what starts the first take.
  PassNextScenario();

  Bus::SendEventMessage(core::C_ARPlaneSpawn::Cb_ARPlaneSpawn);
  Bus::SendEventMessage(core::C_ARPlaneSpawn::Cb_ARSpawn, dog);
}

void DogPracticeScenarioController::ResetDisc() {
  if (!discController) return;
  // Of the button's position just the height is used; x and z stay the template's. Without a HUD
  // the height is 0, level with the camera.
  worldBtnPos = uiController ? uiController->GetDiscBtnPos(discPosOffset.z) : Vec3(0, 0, discPosOffset.z);
  const Ref<Transform> disc = discController->GetTransform();
  disc->SetParent(CameraNode(), Keep::LocalPose);
  disc->SetLocalPosition({discPosOffset.x, worldBtnPos.y, discPosOffset.z});
  disc->SetLocalEulerAngles(discRotOffset);
}

void DogPracticeScenarioController::PassNextScenario() {
  // Relies on the enum listing the steps in playing order: None (0) becomes Intro (1), Intro
  // becomes First_Take (2).
  scenarioState = static_cast<EPracticeScenarioState>(static_cast<int>(scenarioState) + 1);
  LogInfo("PassNextScenario - {}", EnumName(scenarioState));
  switch (scenarioState) {
    case EPracticeScenarioState::Intro:
      if (dogAnimController) dogAnimController->SetAnimState(EDogAnimState::Intro);
      SetGaugeUI(0);
      break;
    case EPracticeScenarioState::First_Take:
      // Runs before the gauge starts, so a callback that pauses the game holds the point still
      // from its first frame. It runs again when a reset practice comes back to this take. The
      // gauge's width was already set during the intro.
      onScenarioStart();
      if (uiController) uiController->StartGauging();
      BeginTake(0);
      break;
    case EPracticeScenarioState::Second_Take:
    case EPracticeScenarioState::Third_Take: {
      // Turns the step into a zero-based index for the gauges and the catches: Second_Take gives 3
      // - 2 = 1, Third_Take gives 4 - 2 = 2.
      const int take = static_cast<int>(scenarioState) - static_cast<int>(EPracticeScenarioState::First_Take);
      if (uiController) uiController->StartGauging();
      SetGaugeUI(take);
      BeginTake(take);
      break;
    }
    case EPracticeScenarioState::Outro:
      if (dogAnimController) dogAnimController->SetAnimState(EDogAnimState::Outro);
      break;
    default:
      break;
  }
}

void DogPracticeScenarioController::BeginTake(int take) {
  if (!dogAnimController) return;
  curDiscAnimData = dogAnimController->GetDiscAnimData(take);
  AimAt(curDiscAnimData);
  isCalculatePath = true;
}

/// Sets the disc's next flight to the throw's catch and draws it.
void DogPracticeScenarioController::AimAt(const std::optional<DiscAnimData>& data) {
  if (discController && data && data->destPose)
    discController->SetMovePath(data->destPose->Position(), data->catchTime);
  if (discPathController) discPathController->StartRender();
}

void DogPracticeScenarioController::SetGaugeUI(int dataIdx) {
  // An index without a record leaves the gauge as it was, so a short list keeps the last zone for
  // the remaining takes.
  if (!uiController || dataIdx < 0 || dataIdx >= static_cast<int>(gaugeUIDatas.size())) return;
  uiController->SetGaugeImage(gaugeUIDatas[dataIdx].uiWidth, gaugeUIDatas[dataIdx].successAreaWidth);
}

void DogPracticeScenarioController::Update() {
  if (IsGamePaused() || !isCalculatePath) return;
  timer += Time::Delta();
  // The catch moves with the dog, so the flight's end is refreshed at this interval instead of
  // every frame. With 0.3 the destination trails the dog by little more than 0.3 seconds.
  if (timer > setDiscPathTerm) {
    timer = 0;
    if (discController && curDiscAnimData && curDiscAnimData->destPose) {
      discController->UpdateDestPos(curDiscAnimData->destPose->Position());
    }
  }
  if (Input::GetKeyDown(Key::A)) ResetScenario();
}

// Receives the gauge's verdict and turns it into an animation. The disc does not leave here; it
// waits until the dog's clip reports its start.
void DogPracticeScenarioController::OnDiskButtonClick(bool isSuccess) {
  EDogAnimState next = EDogAnimState::Fail;
  if (isSuccess) {
    switch (scenarioState) {
      case EPracticeScenarioState::First_Take:
        next = EDogAnimState::Success_First;
        break;
      case EPracticeScenarioState::Second_Take:
        next = EDogAnimState::Success_Second;
        break;
      case EPracticeScenarioState::Third_Take:
        next = EDogAnimState::Success_Third;
        break;
      default:
        break;
    }
    // A good throw freezes the destination where it was last set. After a miss the updates go on,
    // now following the miss's own pose.
    if (next != EDogAnimState::Fail) isCalculatePath = false;
  }
  if (!dogAnimController) return;
  if (next == EDogAnimState::Fail) {
    // Replaces the take's data so that the flight ends at the miss's pose and lasts the miss's
    // time. OnDogAnimationEnd puts the take's data back.
    curDiscAnimData = dogAnimController->GetFailAnimData();
    if (discController && curDiscAnimData->destPose) {
      discController->SetMovePath(curDiscAnimData->destPose->Position(), curDiscAnimData->catchTime);
    }
  }
  if (discPathController) discPathController->StopRender();
  dogAnimController->SetAnimState(next);
}

void DogPracticeScenarioController::OnDogAnimationStart(EDogAnimState animState) {
  LogInfo("OnDogAnimationStart - {}", EnumName(animState));
  if (!curDiscAnimData) return LogError("Disc Data is null");
  switch (animState) {
    case EDogAnimState::Outro:
      if (uiController) uiController->PlayClearEffect();
      break;
    case EDogAnimState::Success_First:
    case EDogAnimState::Success_Second:
    case EDogAnimState::Success_Third:
    case EDogAnimState::Fail:
      if (discController) {
        // Detached with its world pose kept, the disc flies through the scene and no longer
        // follows the camera's movements.
        discController->GetTransform()->SetParent({}, Keep::WorldPose);
        discController->StartMoveStream(discController->Destination(), curDiscAnimData->catchTime);
      }
      break;
    default:
      break;
  }
}

void DogPracticeScenarioController::OnDogAnimationEnd(EDogAnimState animState) {
  LogInfo("OnDogAnimation End - {}", EnumName(animState));
  switch (animState) {
    case EDogAnimState::Intro:
      PassNextScenario();
      break;
    case EDogAnimState::Success_First:
    case EDogAnimState::Success_Second:
    case EDogAnimState::Success_Third:
      PassNextScenario();
      ResetDisc();
      break;
    case EDogAnimState::Fail:
      if (dogAnimController) {
        // Restores the catch that the miss replaced. The index is that of PassNextScenario:
        // First_Take (2) gives 0, Third_Take (4) gives 2.
        curDiscAnimData = dogAnimController->GetDiscAnimData(static_cast<int>(scenarioState) - 2);
      }
      ResetDisc();
      RestartDiscSwing();
      break;
    case EDogAnimState::Outro:
      onScenarioComplete();
      break;
    default:
      break;
  }
}

void DogPracticeScenarioController::RestartDiscSwing() {
  if (uiController) uiController->StartGauging();
  if (dogAnimController) dogAnimController->SetAnimState(EDogAnimState::Idle);
  AimAt(curDiscAnimData);
}

void DogPracticeScenarioController::ResetScenario() {
  if (!dogAnimController) return;
  dogAnimController->SetActiveAnimDisc(0);
  if (discController) dogAnimController->playerDisc = discController->Owner();
  // Set before the gauge is stopped, because StopGauging reports a result to OnDiskButtonClick
  // even during a reset. With the state at None that result cannot select a success clip, and
  // PassNextScenario at the end replaces the requested animation with Intro.
  scenarioState = EPracticeScenarioState::None;
  if (discController) discController->StopMoveStream();
  if (discPathController) discPathController->StopRender();
  ResetDisc();
  dogAnimController->ResetAnim();
  if (uiController) {
    uiController->StopGauging();
    // A stop while paused judges nothing, but the point must not swing on into the intro.
    uiController->HaltGauging();
  }
  PassNextScenario();
}

}  // namespace quorva::games
