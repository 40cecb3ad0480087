/*
 * Sends the trail's notifications to the host by Java method name and reads and writes the trail's
 * flags. The notifications go through `CallHost`, which makes the host object when it is first
 * needed. The flags go to the settings store under the keys that `BugaksanManager` reads too, so
 * the two bridges see one state.
 */
#include "content/sitetour/trail/bridge/renewal_manager.h"

#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "platform/base/log.h"
#include "platform/storage/settings.h"

namespace quorva::trail::renewal {

// A static call, so asking for a flag does not make a `BugaksanManager`.
bool RenewalManager::GetTutorialCompleted(const std::string& type) {
  return BugaksanManager::GetTutorialCompleted(type);
}
void RenewalManager::SetTutorialCompleted(const std::string& type) { BugaksanManager::SetTutorialCompleted(type); }
bool RenewalManager::IsActiveOffsetTest() { return BugaksanManager::IsActiveOffsetTest(); }
bool RenewalManager::IsActiveAnchorTest() { return BugaksanManager::IsActiveAnchorTest(); }
bool RenewalManager::IsActiveContentTest() { return BugaksanManager::IsActiveContentTest(); }

template <class... Arguments>
void RenewalManager::CallHost(const char* method, const Arguments&... arguments) {
  try {
    // Kept after the first success. If making it throws, `wrapper` stays empty and the next
    // notification tries again.
    if (!wrapper) wrapper = JavaClass(BugaksanManager::kHostClass).New();
    wrapper.Call(method, arguments...);
  } catch (const Error& error) {
    LogWarning("The trail's call {} did not reach the host: {}", method, error.what());
  }
}

void RenewalManager::OnOpenContentTutorial(const std::string& type) { CallHost("onOpenContentTutorial", type); }
void RenewalManager::OnCompleteContent(const std::string& type, int score) {
  CallHost("onCompleteContent", type, score);
}
void RenewalManager::SetTutorialTexture(const std::vector<std::string>& paths, bool isMain) {
  CallHost("setTutorialTexture", paths, isMain);
}
void RenewalManager::OnStartContent(const std::string& type) { CallHost("onStartContent", type); }
void RenewalManager::OnIntroComplete(const std::string& type, const std::string& subData) {
  CallHost("onIntroComplete", type, subData);
}
void RenewalManager::OnImageTrackingSuccess(const std::string& type) { CallHost("onImageTrackingSuccess", type); }
void RenewalManager::OnImageTrackingRedo(const std::string& type) { CallHost("onImageTrackingRedo", type); }
void RenewalManager::SetStampOnImage(const std::vector<std::string>& paths) { CallHost("setStampOnImage", paths); }
void RenewalManager::SetStampOffImage(const std::vector<std::string>& paths) { CallHost("setStampOffImage", paths); }
void RenewalManager::SetNativeUISounds(const std::vector<std::string>& paths) { CallHost("setNativeUISounds", paths); }
// Returns nothing; a path comes in by a separate call, `OnGetDownloadPath`.
void RenewalManager::GetDonwnloadPath() { CallHost("onGetDownloadPath"); }
void RenewalManager::OnSetActiveDescription(bool isActive, const std::string& description) {
  CallHost("onSetActiveDescription", isActive, description);
}
void RenewalManager::OnMapIntroComplete() { CallHost("onMapIntroComplete"); }

// The key must match the one that `IsActiveOffsetTest` reads through `BugaksanManager`. The text
// is stored as it comes, and only "y" reads back as on, so "n" or "Y" switches the test off.
void RenewalManager::OnSetOffsetTest(const std::string& value) { Settings::SetString("BugaksanTestMode", value); }
void RenewalManager::OnSetAnchorTest(const std::string& value) { Settings::SetString("BugaksanAnchorTest", value); }
void RenewalManager::OnSetContentTest(const std::string& value) { Settings::SetString("BugaksanContentTest", value); }

}  // namespace quorva::trail::renewal
