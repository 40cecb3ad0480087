#include "packages/device/device_status.h"

#include "platform/base/text.h"
#include "platform/host/application.h"
#include "platform/host/java.h"

namespace quorva::packages {
namespace {

bool IsAndroid() { return Application::Current().platform == RuntimePlatform::Android; }

}  // namespace

bool WifiScanChecker::IsWifiEnabled() {
  return IsAndroid() && CurrentActivity().Call<JavaObject>("getSystemService", "wifi").Call<bool>("isWifiEnabled");
}

void WifiScanChecker::CallWifiScanPopup() {
  if (!IsAndroid()) return;
  JavaClass("com.tolmekcomm.orvantandroidplugin.Plugins").Call("checkWifiScanAlwaysAvailable", CurrentActivity());
}

std::optional<std::string> iOSVersion::ToString() {
  const std::string& description = Application::Current().operatingSystem;
  return Contains(ToLower(description), "ios") ? std::optional(description) : std::nullopt;
}

}  // namespace quorva::packages
