#pragma once

#include "platform/device/device.h"

namespace quorva {

/// False without a device.
bool HasPermission(Permission permission);

/// Asks for all of them in one request, and ends when the user has answered.
Task RequestPermissions(std::vector<Permission> permissions);

}  // namespace quorva
