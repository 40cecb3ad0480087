#pragma once

#include <optional>
#include <span>

#include "ar/session/ar_session_config_property.h"
#include "platform/device/session_component.h"

namespace quorva::ar {

/// The indexes of a device's smallest and largest camera images. Of two of one size the faster counts; one that is
/// wider but lower than the best so far does not.
struct ResolutionExtremes {
  explicit ResolutionExtremes(std::span<const DeviceCameraConfig> configurations);

  int lowest = 0;
  int highest = 0;
};

/// Makes a session ask again for its camera configuration.
void ChooseCameraConfigAnew(Ref<SessionComponent> session, SessionComponent::CameraConfigChooser chooser);

/// Chooses the resolution of its rig's camera image. The middle one is the lowest too.
class CameraConfigManager final : public Component {
 public:
  /// Does nothing if the type is that of the last call.
  void SetCameraConfig(ECameraConfigType type);

 private:
  int _ChooseCameraConfiguration(std::span<const DeviceCameraConfig> supportedConfigurations);

  Ref<SceneObject> getComponentObject;  ///< Carries the session component.
  std::optional<ECameraConfigType> prevCameraConfigType;
  std::optional<ResolutionExtremes> extremes_;

  QUORVA_DESCRIBE(CameraConfigManager, Component, Fields(getComponentObject));
};

}  // namespace quorva::ar
