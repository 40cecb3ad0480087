/*
 * Connects the life of an AR content to BugaksanManager, the bridge that is told of its start,
 * intro, tracking and completion under CONTENT_TYPE. Tutorial image paths are gathered as the
 * content's data is converted, and ContentStart hands them over, so conversion has to come first.
 * Bus messages about the anchor pause and resume the game, while retry and tutorial-close calls
 * arrive from the bridge only while the component is enabled.
 */
#include "content/sitetour/trail/base/bugaksan_ar_content_manager.h"

#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "content/sitetour/trail/game/game_system.h"
#include "shell/resources/content_sound_manager.h"

namespace quorva::trail {

using core::C_ARPlaneTracking;
using Bus = core::MessageCustomer_Base;

std::string SystemLanguage() { return Bus::SendUniqueEventMessage<std::string>(core::C_Native::Req_U_SystemLanguage); }

// Drops folders, with either kind of slash, and the last extension: "maps/tuto_01_kr.png" gives
// "tuto_01_kr". A dot in first place is kept, so ".png" stays as it is.
std::string FileStem(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

void BugaksanARContentManager::OnEnable() {
  QuorvaARVOPBehavior::OnEnable();
  const Ref<BugaksanManager> bridge = BugaksanManager::Instance();
  // Each handler connected here needs its counterpart in OnDisable, or it would go on being called
  // while the component is disabled.
  bridge->OnRetryContentAction.Connect(this, &BugaksanARContentManager::ARContentRetry);
  bridge->OnCloseContentTutorialAction.Connect(this, &BugaksanARContentManager::ARContentTutoEnd);
}

void BugaksanARContentManager::OnDisable() {
  QuorvaARVOPBehavior::OnDisable();
  const Ref<BugaksanManager> bridge = BugaksanManager::Instance();
  bridge->OnRetryContentAction.Disconnect(this, &BugaksanARContentManager::ARContentRetry);
  bridge->OnCloseContentTutorialAction.Disconnect(this, &BugaksanARContentManager::ARContentTutoEnd);
}

void BugaksanARContentManager::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(C_ARPlaneTracking::Cb_AnchorCreated, this,
                                     [this](Arguments) { OnAnchorCreated(); });
  customer.Subscription_EventMessage(C_ARPlaneTracking::Req_AnchorDestory, this,
                                     [this](Arguments) { OnAnchorDestroyed(); });
}

void BugaksanARContentManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                                     const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop->VOPTag != "Miscellaneous") return;
  const std::string path = vop->VOPData().Or<std::string>();
  const std::string name = FileStem(path);
  // Looks at the file's name alone, so a folder called "tuto" does not count. Names with "_kr" go
  // to the Korean list and all others to the English one, in order of arrival.
  if (name.find("tuto") == std::string::npos) return;
  (name.find("_kr") != std::string::npos ? tutoTexPaths_kr : tutoTexPaths_en).push_back(path);
}

void BugaksanARContentManager::ContentStart(const std::string& nodeType, const std::string&, const std::string&) {
  if (!OwnsNode(nodeType)) return;
  // Any language other than "kr" gets the English list.
  const std::vector<std::string>& paths = SystemLanguage() == "kr" ? tutoTexPaths_kr : tutoTexPaths_en;
  const Ref<BugaksanManager> bridge = BugaksanManager::Instance();
  // The textures are handed over before the start is announced; with none gathered, the bridge
  // keeps what it has.
  if (!paths.empty()) bridge->SetTutorialTexture(paths, false);
  bridge->OnStartContent(CONTENT_TYPE);
  if (shell::ContentSoundManager::Instance) shell::ContentSoundManager::Instance->PlayBGM(CONTENT_TYPE);
}

void BugaksanARContentManager::OnIntroComplete() { BugaksanManager::Instance()->OnIntroComplete(CONTENT_TYPE, ""); }

void BugaksanARContentManager::ARContentComplete() {
  // A content test runs to its end without reporting a completion.
  if (!BugaksanManager::IsActiveContentTest()) BugaksanManager::Instance()->OnCompleteContent(CONTENT_TYPE, 0);
}

void BugaksanARContentManager::OnAnchorCreated() {
  // The game is resumed before the bridge is told, and OnAnchorDestroyed likewise pauses it first.
  // Without a GameSystem the bridge still hears of both.
  if (const Ref<GameSystem> game = GameSystem::Instance()) game->UnPause();
  BugaksanManager::Instance()->OnImageTrackingSuccess(CONTENT_TYPE);
}

void BugaksanARContentManager::OnAnchorDestroyed() {
  if (const Ref<GameSystem> game = GameSystem::Instance()) game->Pause();
  BugaksanManager::Instance()->OnImageTrackingRedo(CONTENT_TYPE);
}

}  // namespace quorva::trail
