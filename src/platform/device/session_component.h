#pragma once

#include <span>

#include "platform/device/session_config.h"
#include "platform/scene/behaviour.h"

namespace quorva {

/// What the session components of the two integrations share. If the session is this one's, it runs while this is
/// enabled, follows its direction and configuration from frame to frame, and ends with it.
class SessionComponent : public Behaviour {
 public:
  /// Returns the index of the one to use; a bad index means the first.
  using CameraConfigChooser = Callback<int(std::span<const DeviceCameraConfig>)>;

  virtual CameraDirection Direction() const = 0;
  virtual SessionConfig Config() const = 0;
  /// Whether its session can play a recording instead of the camera.
  virtual bool CanPlayBack() const { return false; }

  /// Asked each time the session resumes. Without one, the first configuration is used.
  CameraConfigChooser cameraConfigChooser;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  QUORVA_DESCRIBE(SessionComponent, Behaviour);
};

}  // namespace quorva
