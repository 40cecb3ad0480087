#pragma once

#include "platform/device/session_component.h"

namespace quorva {

/// The session component of the direct integration. It creates the session when it wakes; after `Session::Reset`,
/// `Session::Create` must.
class DeviceSession final : public SessionComponent {
 public:
  CameraDirection Direction() const override { return cameraDirection; }
  SessionConfig Config() const override { return config; }
  bool CanPlayBack() const override { return true; }

  CameraDirection cameraDirection = CameraDirection::BackFacing;
  SessionConfig config;

 private:
  void Awake() override;

  QUORVA_DESCRIBE(DeviceSession, SessionComponent, Fields(cameraDirection, config));
};

}  // namespace quorva
