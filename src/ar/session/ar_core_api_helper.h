#pragma once

#include "platform/base/callback.h"
#include "platform/scene/task.h"

namespace quorva::ar::ARCoreAPIHelper {

/// Whether the AR service can be used, once it has been installed or updated if need be. Only with `userRequest`
/// may the user be asked.
Task CheckCopmatibility(bool userRequest, Callback<void(bool)> onResult);
Task ApkInstallationStatusCheck(bool userRequested, Callback<void(bool)> onResult);

}  // namespace quorva::ar::ARCoreAPIHelper
