#pragma once

#include "ar/session/ar_camera_controller.h"
#include "platform/device/device_session.h"

namespace quorva::ar {

/// A rig on the direct integration of the AR service. Each camera direction has a rig of its own.
class ARCoreCameraController final : public IARCameraController {
 public:
  bool IsSessionTracking() const override;
  bool IsSessionDestroyed() const override { return sessionDestroyed_; }
  void Set_SessionConfig(const AssetRef<ARSessionConfigProperty>& sessionConfig) override;
  SessionTask Start_ARSession() override;
  SessionTask Reset_ARSession() override;
  SessionTask Destroy_ARSession() override;
  void SetPlaneTrackingOn() override { ARCoreSession->config.planeFindingMode = PlaneFindingMode::Horizontal; }
  void SetPlaneTrackingOff() override { ARCoreSession->config.planeFindingMode = PlaneFindingMode::Disabled; }

  Ref<DeviceSession> ARCoreSession;

 private:
  void StopSession(std::string_view method);

  bool sessionDestroyed_ = false;

  QUORVA_DESCRIBE(ARCoreCameraController, IARCameraController, Fields(ARCoreSession));
};

}  // namespace quorva::ar
