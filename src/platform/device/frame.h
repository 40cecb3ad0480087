#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/device/ar_service.h"

namespace quorva {

/// What the session's camera sees in this frame. Pictures cost nothing until they are asked for.
class Frame final {
 public:
  Frame() = delete;

  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  /// These are described at `ARFrame`.
  static Pose CameraPose();
  static float FieldOfView();
  static std::int64_t Timestamp();
  static DisplayUvCoords DisplayUv();

  /// The nearest hit. Planes are met from both sides; nothing is met while the session does not track.
  static std::optional<TrackableHit> Raycast(const Ray& ray, HitFlags filter = HitFlags::Default,
                                             float maxDistance = kUnlimited);
  static std::optional<TrackableHit> Raycast(Vec2 screenPoint, HitFlags filter = HitFlags::Default);
  /// Nearest first.
  static std::vector<TrackableHit> RaycastAll(const Ray& ray, HitFlags filter, float maxDistance = kUnlimited);
  /// From the camera through a point in pixels from the screen's bottom left.
  static Ray ScreenPointToRay(Vec2 screenPoint);

  /// The camera's picture; the last one while the session is paused, and none before its first.
  static AssetRef<Texture> CameraTexture();
  /// In the size of the chosen camera configuration. Empty unless the camera runs.
  static Shared<LuminanceImage> AcquireLuminance();
  /// Says that `AcquireLuminance` will be called from now on, or no longer, so that a device whose camera does not
  /// hand the image over with every frame can have it ready when it is.
  static void WantLuminance(bool wanted);
  static CameraIntrinsics ImageIntrinsics();
  static CameraIntrinsics TextureIntrinsics();

  /// Makes `depth` an `RFloat` image of metres along the camera's z. False, and no change, unless it tracks.
  static bool UpdateDepthTexture(Texture2D& depth);
  /// Makes `mask` an `Alpha8` image that is opaque on people. It needs `SegmentationMode::People`.
  static SegmentationStatus UpdatePersonMask(Texture2D& mask);

  static LightEstimate EstimateLight();
};

}  // namespace quorva
