/*
 * Carries the trail's notifications to a Java object of the host and keeps its flags in the
 * settings store. The notifications differ only in method name and arguments and pass through
 * `CallHost`, which logs the host's errors instead of letting them out. The flags are static and
 * need no bridge object; the anchor switch is also copied to the image planes, which hold their
 * own value.
 */
#include "content/sitetour/trail/bridge/trail_host_calls.h"

#include "ar/tracking/image_targets.h"
#include "core/logging/dev_tool.h"
#include "platform/base/log.h"
#include "platform/storage/settings.h"

namespace quorva::trail {
namespace {

// These keys outlive the process: renaming one loses the values already stored on a device.
constexpr const char* kOffsetTestKey = "BugaksanTestMode";
constexpr const char* kAnchorTestKey = "BugaksanAnchorTest";
constexpr const char* kContentTestKey = "BugaksanContentTest";

}  // namespace

// A missing key reads as off, and the comparison is exact: "y" is on, "Y" and "yes" are off.
bool IsSwitchOn(const std::string& key) { return Settings::HasKey(key) && Settings::GetString(key) == "y"; }

bool TrailHostCalls::GetTutorialCompleted(const std::string& type) { return Settings::HasKey(type); }

void TrailHostCalls::SetTutorialCompleted(const std::string& type) {
  core::DevTool::SystemLog("Bugaksan", "Set Comepleted Tuto: {}", type);
  // The type itself is the key, with no prefix, so a type equal to a test switch's key would
  // overwrite that switch. `GetTutorialCompleted` looks only for the key, not at the 1.
  Settings::SetInt(type, 1);
}

bool TrailHostCalls::IsActiveOffsetTest() { return IsSwitchOn(kOffsetTestKey); }
bool TrailHostCalls::IsActiveAnchorTest() { return IsSwitchOn(kAnchorTestKey); }
bool TrailHostCalls::IsActiveContentTest() { return IsSwitchOn(kContentTestKey); }

void TrailHostCalls::StoreOffsetTest(const std::string& value) { Settings::SetString(kOffsetTestKey, value); }

void TrailHostCalls::StoreAnchorTest(const std::string& value) {
  Settings::SetString(kAnchorTestKey, value);
  // Read back through the store, so that the planes get the same answer as `IsActiveAnchorTest`
  // gives.
  ar::QuorvaARImagePlaneManager::IsActiveAnchorTest = IsActiveAnchorTest();
}

void TrailHostCalls::StoreContentTest(const std::string& value) { Settings::SetString(kContentTestKey, value); }

template <class... Arguments>
void TrailHostCalls::CallHost(const char* method, const Arguments&... arguments) {
  try {
    // Assigned only when `New` succeeds, so after a failure the next call tries again.
    if (!wrapper) wrapper = JavaClass(kHostClass).New();
    wrapper.Call(method, arguments...);
  } catch (const Error& error) {
    LogWarning("The trail's call {} did not reach the host: {}", method, error.what());
  }
}

void TrailHostCalls::OnOpenContentTutorial(const std::string& type) { CallHost("onOpenContentTutorial", type); }

void TrailHostCalls::OnCompleteContent(const std::string& type, int score) {
  CallHost("onCompleteContent", type, score);
}

void TrailHostCalls::SetTutorialTexture(const std::vector<std::string>& paths, bool isMain) {
  CallHost("setTutorialTexture", paths, isMain);
}

void TrailHostCalls::OnStartContent(const std::string& type) { CallHost("onStartContent", type); }

void TrailHostCalls::OnIntroComplete(const std::string& type, const std::string& subData) {
  CallHost("onIntroComplete", type, subData);
}

void TrailHostCalls::OnImageTrackingSuccess(const std::string& type) { CallHost("onImageTrackingSuccess", type); }
void TrailHostCalls::OnImageTrackingRedo(const std::string& type) { CallHost("onImageTrackingRedo", type); }

void TrailHostCalls::SetStampOnImage(const std::vector<std::string>& paths) { CallHost("setStampOnImage", paths); }
void TrailHostCalls::SetStampOffImage(const std::vector<std::string>& paths) { CallHost("setStampOffImage", paths); }
void TrailHostCalls::SetNativeUISounds(const std::vector<std::string>& paths) { CallHost("setNativeUISounds", paths); }

void TrailHostCalls::GetDonwnloadPath() { CallHost("onGetDownloadPath"); }

void TrailHostCalls::OnSetActiveDescription(bool isActive, const std::string& description) {
  CallHost("onSetActiveDescription", isActive, description);
}

void TrailHostCalls::OnMapIntroComplete() { CallHost("onMapIntroComplete"); }

}  // namespace quorva::trail
