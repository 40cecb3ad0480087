#pragma once

#include "platform/device/device.h"

namespace quorva {

/// The phone's location receiver, as the scene's device has it. Without a device, a start fails.
class LocationService final {
 public:
  LocationService() = delete;

  /// Whether the user has switched location on in the phone's settings.
  static bool IsEnabledByUser();

  /// Asks for fixes of about that accuracy, each at least that far from the last, in metres. The status is
  /// `Initializing` until the receiver has a fix, or has given up.
  static void Start(float desiredAccuracy = 10, float updateDistance = 10);
  static void Stop();
  static LocationServiceStatus Status();

  /// The newest fix; all zero before the first.
  static LocationFix LastData();
};

/// The phone's compass. It is off in every new scene.
class Compass final {
 public:
  Compass() = delete;

  /// It stays off on a phone without one.
  static bool Enabled();
  static void SetEnabled(bool enabled);

  /// Degrees from true north, clockwise, of the way that the back camera looks; 0 while it is off.
  static float TrueHeading();
};

}  // namespace quorva
