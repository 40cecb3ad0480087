#pragma once

#include "platform/assets/template.h"
#include "platform/device/image_database.h"

namespace quorva::ar {

/// Which rig serves a session.
QUORVA_ENUM(EARCamera, GoogleARCore_Back, GoogleARCore_Front, ARFoundation, AltFace, GoogleDepthARCore);
QUORVA_ENUM(ECameraConfigType, None, MiddleResolution, HighestResolution);

// These five have the numbers of the device's own settings.
QUORVA_ENUM(EDeviceCameraDir, BackFacing, FrontFacing);
QUORVA_ENUM(EPlaneFinding, Disabled, HorizontalAndVertical, Horizontal, Vertical);
QUORVA_ENUM(ELightEstimation, Disabled, AmbientIntensity, Environmental_HDR_Without_Reflections,
            Environmental_HDR_With_Reflections);
QUORVA_ENUM(ECameraFocusMode, Fixed, Auto);
QUORVA_ENUM(EAugmentedFace, Disabled, Mesh = 2);

/// How the AR session must run for one content and camera direction.
class ARSessionConfigProperty final : public Asset {
 public:
  EARCamera ARType() const { return ARCameraType; }
  bool IsFrontFacing() const { return CameraDirection == EDeviceCameraDir::FrontFacing; }

  EARCamera ARCameraType = EARCamera::GoogleARCore_Back;
  EDeviceCameraDir CameraDirection = EDeviceCameraDir::BackFacing;
  bool IsStartActivate = true;  ///< Otherwise a restart leaves the session configured, but off.
  bool MatchCameraFramerate = true;
  EPlaneFinding PlaneFindingMode = EPlaneFinding::Horizontal;
  ELightEstimation LightEstimationMode = ELightEstimation::AmbientIntensity;
  ECameraFocusMode CameraFocusMode = ECameraFocusMode::Auto;
  EAugmentedFace AugmentedFaceMode = EAugmentedFace::Disabled;
  ECameraConfigType eCameraConfigType = ECameraConfigType::None;
  AssetRef<ImageDatabase> ARFoundationImageDatabase;
  AssetRef<ImageDatabase> ARCoreImageDatabase;
  AssetRef<Template> ARFoundationFace;  ///< Without one, the rig's default.
  AssetRef<Template> AltFaceTemplate;

  QUORVA_DESCRIBE(ARSessionConfigProperty, Asset,
                  Fields(ARCameraType, CameraDirection, IsStartActivate, MatchCameraFramerate, PlaneFindingMode,
                         LightEstimationMode, CameraFocusMode, AugmentedFaceMode, eCameraConfigType,
                         ARFoundationImageDatabase, ARCoreImageDatabase, ARFoundationFace, AltFaceTemplate));
};

}  // namespace quorva::ar
