#pragma once

#include <string>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/enum.h"

namespace quorva::shell {

QUORVA_ENUM(EPermissionType, WRITE_STORAGE, LOCATION, CAMERA, MICROPHONE);

/// Run-time permissions, through the host's plug-in (see docs/host-api.md). All throw if the host has none.
/// They keep nothing themselves: the listener handed to the plug-in holds a request's `Report` as long as the
/// plug-in keeps it.
namespace AndroidPermissionController {

constexpr const char* PERMISSION_WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* PERMISSION_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
constexpr const char* PERMISSION_CAMERA = "android.permission.CAMERA";
constexpr const char* PERMISSION_MICROPHONE = "android.permission.RECORD_AUDIO";

/// Runs on the main thread, once for each of the plug-in's reports.
using Report = Callback<void(const std::string& permissionName, bool granted)>;

bool IsPermissionGranted(const std::string& permissionName);
bool IsAllPermissionGranted();
void RequestPermission(const std::vector<std::string>& permissionNames, Report callback);

/// For all but the microphone.
void RequestPermission(Report callback);

}  // namespace AndroidPermissionController

namespace PermissionCheckManager {

/// Asks for all of the permissions if any is missing, and runs one of the two actions for each that is reported.
/// Otherwise it runs `onAllowCallback` once, now.
void CheckPermission(const std::vector<EPermissionType>& permissions, Action onAllowCallback,
                     Callback<void(const std::vector<EPermissionType>&)> onDenyCallback);

}  // namespace PermissionCheckManager
}  // namespace quorva::shell
