#include "hosttest/permissions/ios_permission_requester.h"

#include <algorithm>

#include "core/behaviour/singleton.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/settings.h"

namespace quorva::hosttest {
namespace {

constexpr std::string_view kCameraKey = "#CAM_REQUESTED";
constexpr std::string_view kMicrophoneKey = "#MIC_REQUESTED";

std::vector<Permission> Missing() {
  std::vector<Permission> missing{Permission::Camera, Permission::Microphone};
  std::erase_if(missing, HasPermission);
  return missing;
}

}  // namespace

void iOSPermissionRequester::Awake() {
  if (core::ClaimInstance(Instance, this)) Owner()->SetPersistent(true);
}

bool iOSPermissionRequester::IsCamRequested() { return Settings::GetInt(kCameraKey) == 1; }
bool iOSPermissionRequester::IsMicRequested() { return Settings::GetInt(kMicrophoneKey) == 1; }
void iOSPermissionRequester::RequestCamera() { Settings::SetInt(kCameraKey, 1); }
void iOSPermissionRequester::RequestAudio() { Settings::SetInt(kMicrophoneKey, 1); }

void iOSPermissionRequester::RequestAll() {
  RequestCamera();
  RequestAudio();
}

bool iOSPermissionRequester::IsAllPermissionGranted() { return Missing().empty(); }

std::optional<std::string_view> iOSPermissionRequester::CheckPermissionDenied() {
  const bool camera = IsCamRequested() && !HasPermission(Permission::Camera);
  const bool microphone = IsMicRequested() && !HasPermission(Permission::Microphone);
  if (camera) return microphone ? PERMISSION_MICROPHONE_AND_CAMERA : PERMISSION_CAMERA;
  return microphone ? std::optional(PERMISSION_MICROPHONE) : std::nullopt;
}

Task iOSPermissionRequester::RequestPermission(Action onSuccess, Action onFail) {
  const std::vector<Permission> asked = Missing();
  if (asked.empty()) co_return onSuccess();
  co_await RequestPermissions(asked);

  // Where one of the two was asked for alone, or is missing alone, it is the other that gets the mark.
  const std::vector<Permission> odd = asked.size() == 1 ? asked : Missing();
  if (odd != std::vector{Permission::Camera}) RequestCamera();
  if (odd != std::vector{Permission::Microphone}) RequestAudio();
  IsAllPermissionGranted() ? onSuccess() : onFail();
}

Task iOSPermissionRequester::RequestPermission(std::vector<Permission> permissions, Action onGrant,
                                               Callback<void(const std::vector<Permission>&)> onDeny) {
  for (const Permission permission : permissions) co_await RequestPermissions(std::vector(1, permission));
  std::vector<Permission> denied = Missing();
  std::erase_if(denied, [&](Permission permission) { return std::ranges::count(permissions, permission) == 0; });
  denied.empty() ? onGrant() : onDeny(denied);
}

}  // namespace quorva::hosttest
