#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/enum.h"
#include "platform/math/rotation.h"
#include "platform/scene/scene.h"

namespace quorva {

class ARService;

QUORVA_ENUM(ScreenOrientation, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4);
QUORVA_ENUM(Permission, Camera, Microphone, FineLocation, CoarseLocation);
QUORVA_ENUM(LocationServiceStatus, Stopped, Initializing, Running, Failed);

/// Where the phone was on the Earth, at one moment.
struct LocationFix {
  bool operator==(const LocationFix&) const = default;

  double latitude = 0;           ///< Degrees, north positive.
  double longitude = 0;          ///< Degrees, east positive.
  double altitude = 0;           ///< Metres above the ellipsoid.
  float horizontalAccuracy = 0;  ///< Metres: the radius that the true place lies in, with good confidence.
  float verticalAccuracy = 0;    ///< Metres.
  float bearing = 0;             ///< Degrees clockwise from true north, of the way it moves.
  float speed = 0;               ///< Metres per second.
  std::int64_t time = 0;         ///< Milliseconds since the Unix epoch.
};

/// What a phone implements, as a system of the scene. The player reaches it through the fronts in sensors.h,
/// permissions.h, session.h and frame.h, which all answer soundly where there is no device.
class Device : public SceneSystem {
 public:
  /// The one made last; false if there is none.
  static Ref<Device> Current() { return current_; }

  /// It lives as long as the device.
  virtual Ref<ARService> AR() = 0;

  /// Turns the phone's axes (x right, y up, z out of the screen) into a right-handed world whose z is up.
  /// Nothing without a gyroscope.
  virtual std::optional<Quat> Attitude() const = 0;
  virtual ScreenOrientation Orientation() const = 0;

  virtual bool HasPermission(Permission permission) const = 0;
  /// Ends when the user has answered.
  virtual Task RequestPermissions(std::vector<Permission> permissions) = 0;

  // The location receiver. A device without one keeps it stopped, and a start fails.
  virtual bool IsLocationEnabledByUser() const { return false; }
  /// The status goes on from `Initializing` in later frames. Metres, both.
  virtual void StartLocation(float /*desiredAccuracy*/, float /*updateDistance*/) {}
  virtual void StopLocation() {}
  virtual LocationServiceStatus LocationStatus() const { return LocationServiceStatus::Stopped; }
  /// The newest fix since the start; none before the first.
  virtual std::optional<LocationFix> LastFix() const { return std::nullopt; }

  /// Degrees clockwise from true north, of the way that the back camera looks; nothing without a compass.
  virtual std::optional<float> TrueHeading() const { return std::nullopt; }

 protected:
  Device() { current_ = this; }

 private:
  static inline Ref<Device> current_;
};

}  // namespace quorva
