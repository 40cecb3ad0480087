/*
 * Finds out through coroutines whether the AR service is ready, going on to an installation
 * request only when that could help, and hands the answer to a callback.
 */
#include "ar/session/ar_core_api_helper.h"

#include "platform/device/session.h"

namespace quorva::ar::ARCoreAPIHelper {

Task CheckCopmatibility(bool userRequest, Callback<void(bool)> onResult) {
  using enum ServiceAvailability;
  const ServiceAvailability availability = co_await Session::CheckAvailability();
  // Only a missing or outdated service can be mended by installing; any other state but installed,
  // an unsupported device included, gives false at once.
  if (availability == SupportedNotInstalled || availability == SupportedApkTooOld) {
    co_await ApkInstallationStatusCheck(userRequest, onResult);
  } else {
    onResult(availability == SupportedInstalled);
  }
}

Task ApkInstallationStatusCheck(bool userRequested, Callback<void(bool)> onResult) {
  const InstallationStatus status = co_await Session::RequestInstallation(userRequested);
  onResult(status == InstallationStatus::Success);
}

}  // namespace quorva::ar::ARCoreAPIHelper
