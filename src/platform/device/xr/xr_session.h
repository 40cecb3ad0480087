#pragma once

#include "platform/device/session_component.h"
#include "platform/device/xr/xr_trackable.h"

namespace quorva {

QUORVA_ENUM(XrTrackingMode, PositionAndRotation, RotationOnly);

/// The session component of the cross-vendor integration. It takes the session over whenever it is enabled, and
/// configures it from the enabled `XrCamera` and managers on and under its own object:
///
///     Rig      XrSession, XrOrigin, XrPlaneManager, XrRaycastManager, XrAnchorManager, XrImageManager, XrFaceManager
///       Camera   Camera, XrCamera, CameraBackground, PoseDriver
class XrSession final : public SessionComponent {
 public:
  CameraDirection Direction() const override;
  SessionConfig Config() const override;

  XrTrackingState State() const;
  /// Forgets all that was tracked. If enabled, it then starts afresh.
  void Reset();

  bool matchFrameRate = true;
  /// With `RotationOnly`, no planes are looked for.
  XrTrackingMode requestedTrackingMode = XrTrackingMode::PositionAndRotation;

 private:
  void OnEnable() override;

  QUORVA_DESCRIBE(XrSession, SessionComponent, Fields(matchFrameRate, requestedTrackingMode), Methods(Reset));
};

}  // namespace quorva
