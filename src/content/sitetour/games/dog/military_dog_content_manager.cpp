/*
 * Collects the dog, the disc and the gauge record as the package delivers them, then starts the
 * scenario with them. The scenario calls back at its first take, where the tutorial may pause the
 * game, and again once the outro has ended.
 */
#include "content/sitetour/games/dog/military_dog_content_manager.h"

#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "core/logging/dev_tool.h"
#include "platform/input/input.h"

namespace quorva::games {

void MilitaryDogContentManager::ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                                                      const AssetRef<core::IVOPDataProperty>& vop) {
  BugaksanARContentManager::ContentMainVOPConvert(nodeType, nodeId, vop);
  if (vop->VOPTag == DOG_VOP_TAG) {
    dogVopPrefab = vop->VOPData().Or<AssetRef<Template>>();
  } else if (vop->VOPTag == DISC_VOP_TAG) {
    discVopPrefab = vop->VOPData().Or<AssetRef<Template>>();
  } else if (vop->VOPTag == GAUGE_VOP_TAG) {
    const auto record = vop.As<DogPracticeGaugeVOPProperty>();
    // A record of another type leaves the gauges empty; StartPracticeContent then passes an empty
    // list and the scenario leaves the HUD's gauge unchanged.
    gaugeVOP = record ? std::optional(record->m_VOPData) : std::nullopt;
  } else {
    // Other tags leave before the counter, which StartPracticeContent compares with the three
    // expected records.
    return;
  }
  ++vopLoadCnt;
}

void MilitaryDogContentManager::ARContentStart() {
  StartPracticeContent();
  // The spawner takes only a scene object, so this places nothing; the dog is placed by the scenario.
  if (const Ref<trail::GameSystem> game = trail::GameSystem::Instance(); game && game->gameParent) {
    core::MessageCustomer_Base::SendEventMessage(core::C_ARPlaneSpawn::Cb_ARSpawn, game->gameParent, true);
  }
}

void MilitaryDogContentManager::StartPracticeContent() {
  if (vopLoadCnt < 3) return core::DevTool::SystemErrorLog("FNW-BKGame1", "Vop Not Loaded");
  if (!scenarioController) return LogError("The practice has no scenario");
  scenarioController->StartScenario(
      dogVopPrefab, discVopPrefab, gaugeVOP ? gaugeVOP->uiDatas : std::vector<DogPracticeUIData>{}, currentAnchor,
      {this, &MilitaryDogContentManager::ARContentTutoStart}, {this, &MilitaryDogContentManager::ARContentComplete});
}

void MilitaryDogContentManager::ARContentTutoStart() {
  // A tutorial already completed goes straight to the end step, which unpauses. Otherwise the game
  // is paused while the tutorial is open, and the gauge's point and the disc's path updates stand
  // still with it.
  if (trail::BugaksanManager::GetTutorialCompleted(CONTENT_TYPE)) return ARContentTutoEnd();
  trail::BugaksanManager::Instance()->OnOpenContentTutorial(CONTENT_TYPE);
  if (const Ref<trail::GameSystem> game = trail::GameSystem::Instance()) game->Pause();
}

void MilitaryDogContentManager::ARContentTutoEnd() {
  if (const Ref<trail::GameSystem> game = trail::GameSystem::Instance()) game->UnPause();
}

void MilitaryDogContentManager::ARContentRetry() {
  // Replays with the dog and disc already made, so the templates are not instantiated again.
  if (scenarioController) scenarioController->ResetScenario();
}

void MilitaryDogContentManager::Update() {
  // The D and F keys trigger the anchor's loss and return by hand.
  if (Input::GetKeyDown(Key::D)) OnAnchorDestroyed();
  if (Input::GetKeyDown(Key::F)) OnAnchorCreated();
}

}  // namespace quorva::games
