/*
 * Passes location and compass questions to the current device and gives fixed answers where there
 * is none. The state kept here belongs to the scene: the compass switch, and whether a start was
 * made without a device.
 */
#include "platform/device/location.h"

#include "platform/scene/scene.h"

namespace quorva {
namespace {

struct CompassState final : SceneSystem {
  static CompassState& Get() { return Scene::Current().System<CompassState>(); }

  bool enabled = false;
};

std::optional<float> ReadHeading() {
  const Ref<Device> device = Device::Current();
  return device ? device->TrueHeading() : std::nullopt;
}

/// A start without a device has nothing to wait for.
struct Unanswered final : SceneSystem {
  static Unanswered& Get() { return Scene::Current().System<Unanswered>(); }

  bool started = false;
};

}  // namespace

bool LocationService::IsEnabledByUser() {
  const Ref<Device> device = Device::Current();
  return device && device->IsLocationEnabledByUser();
}

void LocationService::Start(float desiredAccuracy, float updateDistance) {
  if (const Ref<Device> device = Device::Current()) {
    device->StartLocation(desiredAccuracy, updateDistance);
  } else {
    Unanswered::Get().started = true;
  }
}

void LocationService::Stop() {
  if (const Ref<Device> device = Device::Current()) {
    device->StopLocation();
  } else {
    Unanswered::Get().started = false;
  }
}

LocationServiceStatus LocationService::Status() {
  if (const Ref<Device> device = Device::Current()) return device->LocationStatus();
  // Without a device, a start reads as `Failed` until `Stop` clears the flag.
  return Unanswered::Get().started ? LocationServiceStatus::Failed : LocationServiceStatus::Stopped;
}

LocationFix LocationService::LastData() {
  const Ref<Device> device = Device::Current();
  // No device and no fix yet look the same to the caller: a fix of zeros, whose `time` of 0 tells
  // it from a real one.
  return device ? device->LastFix().value_or(LocationFix()) : LocationFix();
}

bool Compass::Enabled() { return CompassState::Get().enabled; }

// Switching on takes a reading at once. If there is none at that moment it stays off, and a
// heading that comes later does not turn it on; the caller has to ask again.
void Compass::SetEnabled(bool enabled) { CompassState::Get().enabled = enabled && ReadHeading().has_value(); }

// If the reading is lost while switched on, this is 0, the same as true north.
float Compass::TrueHeading() { return Enabled() ? ReadHeading().value_or(0) : 0; }

}  // namespace quorva
