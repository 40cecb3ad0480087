/*
 * Simulates a location service and compass for a phone moving in a room. Step takes a fix at
 * intervals, measures it with optional noise and offers it to the started service, which keeps it
 * only after its start delay and enough movement. Start, Status and the offers share one clock,
 * the sum of the step lengths. Fixes go on being taken while the service is stopped.
 */
#include "simulator/location_receiver.h"

#include <numbers>

#include "platform/base/clock.h"

namespace quorva::simulator {
namespace {

// The WGS 84 ellipsoid.
constexpr double kEquatorRadius = 6378137;
constexpr double kFlattening = 1 / 298.257223563;
// The squared eccentricity, about 0.00669.
constexpr double kEccentricity2 = kFlattening * (2 - kFlattening);

constexpr double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

/// North and east of the room's origin, in metres.
glm::dvec2 NorthEast(float north, Vec3 position) {
  // Rotates the room's axes by the bearing of +z. With north at 90, a point 1 m along z lies 1 m
  // east, and one 1 m along x lies 1 m south.
  const double bearing = Radians(north);
  const double x = position.x, z = position.z;
  return {z * std::cos(bearing) - x * std::sin(bearing), z * std::sin(bearing) + x * std::cos(bearing)};
}

float Gaussian(RandomSource& source) {
  // The Box-Muller transform; a u of 0 would make the logarithm infinite.
  const double u = 1.0 - source.Value();  // In (0, 1].
  const double v = source.Value();
  return static_cast<float>(std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v));
}

float Wrap360(double degrees) {
  // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
  const double wrapped = std::fmod(degrees, 360.0);
  return static_cast<float>(wrapped < 0 ? wrapped + 360 : wrapped);
}

}  // namespace

LocationFix PlaceOnEarth(const LocationSettings& settings, Vec3 position) {
  const double latitude = Radians(settings.origin[0]);
  const double sine2 = std::sin(latitude) * std::sin(latitude);
  // The ellipsoid's radii of curvature along the meridian and across it turn metres into angles.
  // At the equator they are about 6335 km and 6378 km.
  const double meridian = kEquatorRadius * (1 - kEccentricity2) / std::pow(1 - kEccentricity2 * sine2, 1.5);
  const double primeVertical = kEquatorRadius / std::sqrt(1 - kEccentricity2 * sine2);
  const glm::dvec2 offset = NorthEast(settings.north, position);
  return {.latitude = settings.origin[0] + Degrees(offset.x / meridian),
          .longitude = settings.origin[1] + Degrees(offset.y / (primeVertical * std::cos(latitude))),
          .altitude = settings.origin[2] + position.y,
          .horizontalAccuracy = settings.accuracy,
          .verticalAccuracy = settings.accuracy};
}

bool LocationReceiver::Allowed(const PhoneSettings& settings) {
  return settings.location.enabled && settings.permissions.location == Consent::Granted;
}

bool LocationReceiver::Step(const PhoneSettings& settings, const Pose& pose, float seconds) {
  // Kept for Start, which is given no settings but needs the start delay.
  settings_ = settings.location;
  elapsed_ += seconds;
  // Runs on while no fix can be taken, so the speed at the next one is averaged over the whole
  // gap.
  sinceLastFix_ += seconds;
  const bool working = Allowed(settings) && settings.location.status == LocationServiceStatus::Running;
  if (!working || elapsed_ < nextFix_) return false;

  // Counted from now, not from the time that was due: a step of 5 seconds gives one fix, not five.
  nextFix_ = elapsed_ + kFixInterval;
  newest_ = Measure(settings.location, pose.position, std::exchange(sinceLastFix_, 0.0f));
  Offer(settings, *newest_, pose.position);
  return true;
}

LocationFix LocationReceiver::Measure(const LocationSettings& settings, Vec3 position, float seconds) {
  const float noise = settings.noise;
  const Vec3 error = noise > 0 ? Vec3(Gaussian(noise_), Gaussian(noise_), Gaussian(noise_)) * noise : Vec3();
  LocationFix fix = PlaceOnEarth(settings, position + error);
  fix.time = Time::UnixMilliseconds();
  // Speed and bearing come from the true positions, so noise does not make a phone at rest seem to
  // move. Going 2 m east in 1 second gives speed 2 and bearing 90.
  if (lastPosition_ && seconds > 0) {
    const glm::dvec2 moved = NorthEast(settings.north, position - *lastPosition_);
    fix.speed = static_cast<float>(glm::length(moved) / seconds);
    if (fix.speed > 0) fix.bearing = Wrap360(Degrees(std::atan2(moved.y, moved.x)));
  }
  lastPosition_ = position;
  return fix;
}

bool LocationReceiver::PastStart(const PhoneSettings& settings) const {
  return started_ && elapsed_ >= started_->at + settings.location.startDelay;
}

void LocationReceiver::Offer(const PhoneSettings& settings, const LocationFix& fix, Vec3 place) {
  if (!PastStart(settings)) return;
  const Vec3 moved = place - started_->lastPlace;
  // The first fix after the delay is accepted wherever it is. Later ones are compared with the
  // last accepted place, so small steps add up; height does not count.
  if (started_->last && glm::length(Vec2(moved.x, moved.z)) < started_->updateDistance) return;
  started_->last = fix;
  started_->lastPlace = place;
}

void LocationReceiver::Start(float updateDistance) {
  // A second call changes nothing, not even the update distance, until Stop.
  if (started_) return;
  started_ = Started{.at = elapsed_, .updateDistance = std::max(updateDistance, 0.0f)};
  // With a delay of 0.25 and the next fix due in 0.75 seconds, the fix moves forward to 0.25.
  nextFix_ = std::min(nextFix_, elapsed_ + settings_.startDelay);  // The first fix comes as soon as it may.
}

LocationServiceStatus LocationReceiver::Status(const PhoneSettings& settings) const {
  if (!started_) return LocationServiceStatus::Stopped;
  if (!Allowed(settings)) return LocationServiceStatus::Failed;
  if (!PastStart(settings)) return LocationServiceStatus::Initializing;
  if (settings.location.status == LocationServiceStatus::Running && !started_->last) {
    return LocationServiceStatus::Initializing;  // Until the first fix.
  }
  return settings.location.status;
}

std::optional<float> LocationReceiver::TrueHeading(const PhoneSettings& settings, const Pose& pose) {
  if (!settings.compass) return std::nullopt;
  // A north of 300 and a yaw of 90 make 390, which wraps to 30.
  return Wrap360(static_cast<double>(settings.location.north) + EulerAngles(pose.rotation).y);
}

}  // namespace quorva::simulator
