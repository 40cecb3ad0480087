/*
 * Hands out the device's attitude, read afresh only once the set interval has passed, and the
 * screen orientation. The switch, the interval and the last reading live in one state object per
 * scene.
 */
#include "platform/device/sensors.h"

#include "platform/base/screen.h"

namespace quorva {
namespace {

struct GyroscopeState final : SceneSystem {
  static GyroscopeState& Get() { return Scene::Current().System<GyroscopeState>(); }

  bool enabled = false;
  float interval = 0;
  std::optional<double> readAt;
  Quat attitude;
};

std::optional<Quat> ReadAttitude() {
  const Ref<Device> device = Device::Current();
  return device ? device->Attitude() : std::nullopt;
}

}  // namespace

bool Gyroscope::IsSupported() { return ReadAttitude().has_value(); }
bool Gyroscope::Enabled() { return GyroscopeState::Get().enabled; }
void Gyroscope::SetEnabled(bool enabled) { GyroscopeState::Get().enabled = enabled && IsSupported(); }
float Gyroscope::UpdateInterval() { return GyroscopeState::Get().interval; }
void Gyroscope::SetUpdateInterval(float seconds) { GyroscopeState::Get().interval = seconds; }

Quat Gyroscope::Attitude() {
  GyroscopeState& state = GyroscopeState::Get();
  // With an interval of 0.5 and a reading at 2.0, a call at 2.25 returns the kept attitude and one
  // at 2.5 reads again.
  if (state.enabled && (!state.readAt || Time::Unscaled() - *state.readAt >= state.interval)) {
    // A failed reading keeps the old attitude but still sets the time, so the next try waits a
    // full interval.
    state.attitude = ReadAttitude().value_or(state.attitude);
    state.readAt = Time::Unscaled();
  }
  return state.attitude;
}

ScreenOrientation CurrentOrientation() {
  if (const Ref<Device> device = Device::Current()) return device->Orientation();
  // A square screen, with an aspect of exactly 1, counts as portrait.
  return Screen::Aspect() > 1 ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

}  // namespace quorva
