#pragma once

#include "platform/device/session_config.h"
#include "platform/scene/behaviour.h"

namespace quorva {

/// What the cross-vendor session is to do with the device's camera. It sits on the AR camera.
class XrCamera final : public Behaviour {
 public:
  CameraDirection requestedFacingDirection = CameraDirection::BackFacing;
  LightEstimationMode lightEstimationMode = LightEstimationMode::Disabled;
  bool autoFocusRequested = true;

 private:
  QUORVA_DESCRIBE(XrCamera, Behaviour, Fields(requestedFacingDirection, lightEstimationMode, autoFocusRequested));
};

}  // namespace quorva
