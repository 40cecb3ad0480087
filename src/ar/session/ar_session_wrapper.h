#pragma once

#include <optional>

#include "ar/session/camera_config.h"
#include "platform/device/camera_data.h"
#include "platform/device/device_anchor.h"
#include "platform/device/sensors.h"
#include "platform/scene/scene.h"

namespace quorva::ar {

/// A camera frame as positioning needs it. The intrinsics are in pixels of the image.
struct CameraDataContainer {
  Shared<LuminanceImage> data;  ///< Lent, not copied.
  Vec2 imageSize;
  Vec2 focalLength;
  Vec2 principalPoint;
  Pose pose;
  ScreenOrientation orientation{};
};

/// What the direct back-camera session sees, for visual positioning.
class ARSessionWrapper final : public SceneSystem {
 public:
  /// Binds to the back-camera rig, unless it is bound.
  static ARSessionWrapper& Instance();
  void Release();

  Pose CameraPose() const;
  bool IsOnTracking() const;

  /// Fixes the session to its lowest resolution. Throws without the rig.
  void SetCameraConfig();

  /// False, changing nothing, while there is no image.
  bool GetLatestCameraData(CameraDataContainer& container);
  bool TryGetLatestImage();
  bool TryGetCameraIntrics(CameraIntrinsics& intrinsics) const;

  Ref<DeviceAnchor> CreateAnchor(const Pose& glPose) const;
  void RemoveAnchor(Ref<DeviceAnchor> anchor) const { Destroy(anchor->Owner()); }

 private:
  int _ChooseCameraConfiguration(std::span<const DeviceCameraConfig> list);

  Ref<SessionComponent> m_ARSessionManager;
  Shared<LuminanceImage> image;
  std::optional<ResolutionExtremes> extremes_;
};

}  // namespace quorva::ar
