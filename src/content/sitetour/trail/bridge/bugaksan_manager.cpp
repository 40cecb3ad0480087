/*
 * Turns the host's calls into the trail's signals, after any storing or notifying that has to come
 * first. On waking it also hands the stored anchor-test switch to the image planes.
 */
#include "content/sitetour/trail/bridge/bugaksan_manager.h"

#include "ar/tracking/image_targets.h"
#include "core/behaviour/singleton.h"
#include "platform/base/log.h"
#include "platform/input/input.h"

namespace quorva::trail {
namespace {

constexpr float kFastTimeScale = 4;

}  // namespace

void BugaksanManager::Awake() {
  const bool claimed = ClaimInstance();
  Owner()->SetPersistent(true);
  // Only the instance in charge copies the switch, so a value stored in an earlier run holds
  // before the host sends a new one.
  if (claimed) ar::QuorvaARImagePlaneManager::IsActiveAnchorTest = IsActiveAnchorTest();
}

void BugaksanManager::OnDestroy() { core::Singleton<BugaksanManager>::OnDestroy(); }

void BugaksanManager::Update() {
  if (Input::GetKeyDown(Key::Z)) Time::SetScale(kFastTimeScale);
  if (Input::GetKeyDown(Key::X)) Time::SetScale(1);
}

void BugaksanManager::OnStartContent(const std::string& type) {
  // Qualified, because this method hides the base's of the same name and would otherwise call
  // itself.
  TrailHostCalls::OnStartContent(type);
  OnStartContentAction.Emit(type);
}

void BugaksanManager::OnCharacterSelect(const std::string& type) {
  LogInfo("OnCharacterSelect: {}", type);
  OnCharacterSelectAction.Emit(type);
}

void BugaksanManager::OnMapIntroReady() {
  LogInfo("OnMapIntroReady");
  OnMapIntroReadyAction.Emit();
}

void BugaksanManager::OnRetryContent() {
  OnRetryContentAction.Emit();
  OnResumeContentAction.Emit();
}

void BugaksanManager::OnCloseContentTutorial(const std::string& type) {
  SetTutorialCompleted(type);
  OnCloseContentTutorialAction.Emit();
}

}  // namespace quorva::trail
