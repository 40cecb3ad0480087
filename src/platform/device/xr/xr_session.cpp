/*
 * Turns the XR components in the scene into a session configuration, and the status of the shared
 * session into a tracking state. Config begins with planes and light estimation disabled, then
 * lets the enabled camera and managers adjust it. State and Reset have an effect only while this
 * component is the current session, which OnEnable makes it.
 */
#include "platform/device/xr/xr_session.h"

#include "platform/device/session.h"
#include "platform/device/xr/xr_camera.h"
#include "platform/device/xr/xr_manager.h"

namespace quorva {

CameraDirection XrSession::Direction() const {
  const Ref<XrCamera> camera = GetComponentInChildren<XrCamera>();
  return camera && camera->Enabled() ? camera->requestedFacingDirection : CameraDirection::BackFacing;
}

SessionConfig XrSession::Config() const {
  SessionConfig config;
  config.matchCameraFramerate = matchFrameRate;
  config.planeFindingMode = PlaneFindingMode::Disabled;
  config.lightEstimationMode = LightEstimationMode::Disabled;
  if (const Ref<XrCamera> camera = GetComponentInChildren<XrCamera>(); camera && camera->Enabled()) {
    config.lightEstimationMode = camera->lightEstimationMode;
    config.cameraFocusMode = camera->autoFocusRequested ? CameraFocusMode::Auto : CameraFocusMode::Fixed;
  }
  for (const Ref<XrManagerBase> manager : GetComponentsInChildren<XrManagerBase>()) {
    if (manager->Enabled()) manager->Configure(config);
  }
  // This comes after the loop because a manager may have asked for planes there, and rotation
  // alone has to win.
  if (requestedTrackingMode == XrTrackingMode::RotationOnly) config.planeFindingMode = PlaneFindingMode::Disabled;
  return config;
}

XrTrackingState XrSession::State() const {
  // The static status belongs to whichever component is current, so another one's tracking must
  // not be reported as this one's.
  if (Session::Current() != this) return XrTrackingState::None;
  if (Session::IsTracking()) return XrTrackingState::Tracking;
  return Session::Status() == SessionStatus::LostTracking ? XrTrackingState::Limited : XrTrackingState::None;
}

void XrSession::Reset() {
  // A disabled owner passes null, so that a reset does not start a session on its behalf.
  if (Session::Current() == this) Session::Create(IsActiveAndEnabled() ? this : nullptr);
}

void XrSession::OnEnable() {
  if (Session::Current() == this) return SessionComponent::OnEnable();
  Session::Create(this);
}

}  // namespace quorva
