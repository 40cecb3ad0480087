/*
 * Translates permissions to and from Android's names through one table, and forwards checks and
 * requests to the current device.
 */
#include "platform/device/permissions.h"

namespace quorva {
namespace {

constexpr std::pair<Permission, std::string_view> kPhoneNames[] = {
    {Permission::Camera, "android.permission.CAMERA"},
    {Permission::Microphone, "android.permission.RECORD_AUDIO"},
    {Permission::FineLocation, "android.permission.ACCESS_FINE_LOCATION"},
    {Permission::CoarseLocation, "android.permission.ACCESS_COARSE_LOCATION"},
};

}  // namespace

std::string_view PhoneName(Permission permission) {
  for (const auto& [known, name] : kPhoneNames) {
    if (known == permission) return name;
  }
  // A value that is not in the table gives an empty name.
  return {};
}

std::optional<Permission> PermissionNamed(std::string_view phoneName) {
  for (const auto& [permission, name] : kPhoneNames) {
    // Names must match whole and in case; `CAMERA` without its prefix finds nothing.
    if (name == phoneName) return permission;
  }
  return std::nullopt;
}

bool HasPermission(Permission permission) {
  const Ref<Device> device = Device::Current();
  return device && device->HasPermission(permission);
}

Task RequestPermissions(std::vector<Permission> permissions) {
  // Without a device the task ends without asking, and `HasPermission` stays false. Its end
  // carries no answer, so check afterwards.
  if (const Ref<Device> device = Device::Current()) co_await device->RequestPermissions(permissions);
}

}  // namespace quorva
