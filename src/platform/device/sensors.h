#pragma once

#include "platform/device/device.h"

namespace quorva {

/// The phone's gyroscope. It is off in every new scene.
class Gyroscope final {
 public:
  Gyroscope() = delete;

  static bool IsSupported();

  /// It stays off where it is not supported.
  static bool Enabled();
  static void SetEnabled(bool enabled);

  /// The seconds between readings; at 0 there is one in every frame.
  static float UpdateInterval();
  static void SetUpdateInterval(float seconds);

  /// The last reading of `Device::Attitude`; the identity before the first.
  static Quat Attitude();
};

/// Without a device, it goes by the shape of the screen.
ScreenOrientation CurrentOrientation();

}  // namespace quorva
