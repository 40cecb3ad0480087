#pragma once

#include "platform/base/enum.h"
#include "platform/device/image_database.h"
#include "platform/math/vector.h"

namespace quorva {

QUORVA_ENUM(CameraDirection, BackFacing, FrontFacing);
QUORVA_ENUM(PlaneFindingMode, Disabled, HorizontalAndVertical, Horizontal, Vertical);
QUORVA_ENUM(LightEstimationMode, Disabled, AmbientIntensity, EnvironmentalHDRWithoutReflections,
            EnvironmentalHDRWithReflections);
QUORVA_ENUM(CameraFocusMode, Fixed, Auto);
QUORVA_ENUM(AugmentedFaceMode, Disabled = 0, Mesh = 2, MeshImprovedLipEye = 401, MeshImprovedEye = 405,
            MeshFrontOrBackPartner = 418);
QUORVA_ENUM(SegmentationMode, Disabled, People);

/// What a session is to do.
struct SessionConfig {
  bool matchCameraFramerate = true;
  PlaneFindingMode planeFindingMode = PlaneFindingMode::Horizontal;
  LightEstimationMode lightEstimationMode = LightEstimationMode::AmbientIntensity;
  CameraFocusMode cameraFocusMode = CameraFocusMode::Auto;
  AugmentedFaceMode augmentedFaceMode = AugmentedFaceMode::Disabled;
  SegmentationMode segmentationMode = SegmentationMode::Disabled;
  AssetRef<ImageDatabase> imageDatabase;

  bool operator==(const SessionConfig&) const = default;

  QUORVA_DESCRIBE(SessionConfig, void,
                  Fields(matchCameraFramerate, planeFindingMode, lightEstimationMode, cameraFocusMode,
                         augmentedFaceMode, segmentationMode, imageDatabase));
};

/// One way in which a camera can run. Sizes are the sensor's, which lies on its side in an upright phone.
struct DeviceCameraConfig {
  Vec2i imageSize;  ///< Of the image that the processor can read.
  Vec2i textureSize;
  int maxFps = 30;
};

}  // namespace quorva
