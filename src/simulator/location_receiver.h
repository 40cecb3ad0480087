#pragma once

#include <optional>

#include "platform/base/random.h"
#include "simulator/phone_settings.h"

namespace quorva::simulator {

/// Places a point of the room on the Earth: x metres to the right of the origin, y up and z ahead, with +z at the
/// bearing `north`.
LocationFix PlaceOnEarth(const LocationSettings& settings, Vec3 position);

/// The phone's location receiver and compass. It takes a fix once a second, whether anyone listens or not.
class LocationReceiver final {
 public:
  /// Moves on to `pose`, the back camera's, `seconds` after the last step. True when it took a new fix.
  bool Step(const PhoneSettings& settings, const Pose& pose, float seconds);

  /// Whether the user lets fixes be taken at all.
  static bool Allowed(const PhoneSettings& settings);

  /// Draws the errors of fixes from their first again, as after any change to the location's keys.
  void Reseed() { noise_ = RandomSource(kNoiseSeed); }

  void Start(float updateDistance);
  void Stop() { started_.reset(); }
  LocationServiceStatus Status(const PhoneSettings& settings) const;
  /// For the service since its start, each at least the update distance from the one before.
  std::optional<LocationFix> LastFix() const { return started_ ? started_->last : std::nullopt; }

  /// The fix taken last, whoever asked for it.
  const std::optional<LocationFix>& NewestFix() const { return newest_; }
  double Elapsed() const { return elapsed_; }

  static std::optional<float> TrueHeading(const PhoneSettings& settings, const Pose& pose);

 private:
  struct Started {
    double at = 0;
    float updateDistance = 0;
    Vec3 lastPlace;
    std::optional<LocationFix> last;
  };

  LocationFix Measure(const LocationSettings& settings, Vec3 position, float seconds);
  bool PastStart(const PhoneSettings& settings) const;
  void Offer(const PhoneSettings& settings, const LocationFix& fix, Vec3 place);

  static constexpr double kFixInterval = 1;  // Seconds.
  static constexpr std::uint64_t kNoiseSeed = 0x6c6f636174696f6e;

  LocationSettings settings_;
  RandomSource noise_{kNoiseSeed};
  double elapsed_ = 0;
  double nextFix_ = 0;
  std::optional<Vec3> lastPosition_;  ///< The true one, at the fix before.
  float sinceLastFix_ = 0;
  std::optional<LocationFix> newest_;
  std::optional<Started> started_;
};

}  // namespace quorva::simulator
