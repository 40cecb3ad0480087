#pragma once

#include <optional>
#include <string>

namespace quorva::packages {

/// Questions to an Android phone's Wi-Fi service. A failed Java call throws.
struct WifiScanChecker final {
  /// False on any other platform.
  static bool IsWifiEnabled();

  /// Lets the host ask the user to allow Wi-Fi scans; nothing on any other platform.
  static void CallWifiScanPopup();
};

struct iOSVersion final {
  /// The description of the operating system, if that is iOS.
  static std::optional<std::string> ToString();
};

}  // namespace quorva::packages
