#include "content/sitetour/trail/bridge/bugaksan_manager.h"

#include "ar/tracking/image_targets.h"
#include "core/behaviour/singleton.h"
#include "core/logging/dev_tool.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/storage/settings.h"

namespace quorva::trail {
namespace {

constexpr const char* kOffsetTestKey = "BugaksanTestMode";
constexpr const char* kAnchorTestKey = "BugaksanAnchorTest";
constexpr const char* kContentTestKey = "BugaksanContentTest";
constexpr float kFastTimeScale = 4;

}  // namespace

bool IsSwitchOn(const std::string& key) { return Settings::HasKey(key) && Settings::GetString(key) == "y"; }

Ref<BugaksanManager> BugaksanManager::Instance() {
  if (!instance) {
    const Ref<SceneObject> object = SceneObject::Create(kObjectName);
    object->SetPersistent(true);
    object->AddComponent<BugaksanManager>();
  }
  return instance;
}

void BugaksanManager::Awake() {
  core::ClaimInstance(instance, this);
  Owner()->SetPersistent(true);
  if (instance == this) ar::QuorvaARImagePlaneManager::IsActiveAnchorTest = IsActiveAnchorTest();
}

void BugaksanManager::OnDestroy() { core::ReleaseInstance(instance, this); }

void BugaksanManager::Update() {
  if (Input::GetKeyDown(Key::Z)) Time::SetScale(kFastTimeScale);
  if (Input::GetKeyDown(Key::X)) Time::SetScale(1);
}

bool BugaksanManager::GetTutorialCompleted(const std::string& type) { return Settings::HasKey(type); }

void BugaksanManager::SetTutorialCompleted(const std::string& type) {
  core::DevTool::SystemLog("Bugaksan", "Set Comepleted Tuto: {}", type);
  Settings::SetInt(type, 1);
}

bool BugaksanManager::IsActiveOffsetTest() { return IsSwitchOn(kOffsetTestKey); }
bool BugaksanManager::IsActiveAnchorTest() { return IsSwitchOn(kAnchorTestKey); }
bool BugaksanManager::IsActiveContentTest() { return IsSwitchOn(kContentTestKey); }

JavaObject BugaksanManager::Wrapper() {
  if (!wrapper) wrapper = JavaClass(kHostClass).New();
  return wrapper;
}

template <class... Arguments>
void BugaksanManager::CallHost(const char* method, const Arguments&... arguments) {
  try {
    Wrapper().Call(method, arguments...);
  } catch (const Error& error) {
    LogWarning("The trail's call {} did not reach the host: {}", method, error.what());
  }
}

void BugaksanManager::OnOpenContentTutorial(const std::string& type) { CallHost("onOpenContentTutorial", type); }

void BugaksanManager::OnCompleteContent(const std::string& type, int score) {
  CallHost("onCompleteContent", type, score);
}

void BugaksanManager::SetTutorialTexture(const std::vector<std::string>& paths, bool isMain) {
  CallHost("setTutorialTexture", paths, isMain);
}

void BugaksanManager::OnStartContent(const std::string& type) {
  CallHost("onStartContent", type);
  OnStartContentAction.Emit(type);
}

void BugaksanManager::OnIntroComplete(const std::string& type, const std::string& subData) {
  CallHost("onIntroComplete", type, subData);
}

void BugaksanManager::OnImageTrackingSuccess(const std::string& type) { CallHost("onImageTrackingSuccess", type); }
void BugaksanManager::OnImageTrackingRedo(const std::string& type) { CallHost("onImageTrackingRedo", type); }

void BugaksanManager::SetStampOnImage(const std::vector<std::string>& paths) { CallHost("setStampOnImage", paths); }
void BugaksanManager::SetStampOffImage(const std::vector<std::string>& paths) { CallHost("setStampOffImage", paths); }
void BugaksanManager::SetNativeUISounds(const std::vector<std::string>& paths) { CallHost("setNativeUISounds", paths); }

void BugaksanManager::GetDonwnloadPath() { CallHost("onGetDownloadPath"); }

void BugaksanManager::OnSetActiveDescription(bool isActive, const std::string& description) {
  CallHost("onSetActiveDescription", isActive, description);
}

void BugaksanManager::OnMapIntroComplete() { CallHost("onMapIntroComplete"); }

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

void BugaksanManager::OnSetOffsetTest(const std::string& value) { Settings::SetString(kOffsetTestKey, value); }

void BugaksanManager::OnSetAnchorTest(const std::string& value) {
  Settings::SetString(kAnchorTestKey, value);
  ar::QuorvaARImagePlaneManager::IsActiveAnchorTest = IsActiveAnchorTest();
}

void BugaksanManager::OnSetContentTest(const std::string& value) { Settings::SetString(kContentTestKey, value); }

}  // namespace quorva::trail
