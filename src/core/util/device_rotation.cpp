/*
 * Reads the gyroscope's attitude and turns it into a scene rotation by multiplying it with a fixed
 * rotation on each side.
 */
#include "core/util/device_rotation.h"

#include "platform/device/sensors.h"

namespace quorva::core::DeviceRotation {

bool HasGyroscope() { return Gyroscope::IsSupported(); }

Quat Get() {
  return HasGyroscope() ? QuatXYZW(0.5f, 0.5f, -0.5f, 0.5f) * GetAttribute() * QuatXYZW(0, 0, 1, 0) : Quat();
}

Quat GetAttribute() {
  constexpr float kUpdateInterval = 0.0167f;
  if (!HasGyroscope()) return {};
  // Setup is skipped while the sensor is on, and runs again if it has been switched off since.
  if (!Gyroscope::Enabled()) {
    Gyroscope::SetEnabled(true);
    Gyroscope::SetUpdateInterval(kUpdateInterval);
  }
  return Gyroscope::Attitude();
}

}  // namespace quorva::core::DeviceRotation
