#include "platform/device/permissions.h"

namespace quorva {

bool HasPermission(Permission permission) {
  const Ref<Device> device = Device::Current();
  return device && device->HasPermission(permission);
}

Task RequestPermissions(std::vector<Permission> permissions) {
  if (const Ref<Device> device = Device::Current()) co_await device->RequestPermissions(permissions);
}

}  // namespace quorva
