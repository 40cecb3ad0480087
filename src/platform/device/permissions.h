#pragma once

#include <optional>
#include <string_view>

#include "platform/device/device.h"

namespace quorva {

/// The name that a phone's system gives it, such as "android.permission.ACCESS_FINE_LOCATION".
std::string_view PhoneName(Permission permission);
/// Nothing for a name that is none of ours.
std::optional<Permission> PermissionNamed(std::string_view phoneName);

/// False without a device.
bool HasPermission(Permission permission);

/// Asks for all of them in one request, and ends when the user has answered.
Task RequestPermissions(std::vector<Permission> permissions);

}  // namespace quorva
