#pragma once

#include <optional>
#include <vector>

#include "platform/base/enum.h"
#include "platform/math/rotation.h"
#include "platform/scene/scene.h"

namespace quorva {

class ARService;

QUORVA_ENUM(ScreenOrientation, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4);
QUORVA_ENUM(Permission, Camera, Microphone);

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

 protected:
  Device() { current_ = this; }

 private:
  static inline Ref<Device> current_;
};

}  // namespace quorva
