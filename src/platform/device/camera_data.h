#pragma once

#include <cstdint>

#include "platform/assets/asset.h"
#include "platform/base/bytes.h"
#include "platform/device/session_config.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/ambient_probe.h"
#include "platform/render/cubemap.h"

namespace quorva {

/// A pinhole camera, in pixels of an image of `imageDimensions`.
struct CameraIntrinsics {
  Vec2 focalLength;
  Vec2 principalPoint;
  Vec2i imageDimensions;
};

/// The luminance (Y) plane of a camera image as the sensor sees it: rows from the top, without padding.
struct LuminanceImage {
  int width = 0;
  int height = 0;
  Bytes pixels;
};

/// Where the screen's corners lie in the camera texture, the depth image and the person mask.
struct DisplayUvCoords {
  Vec4 TopLeftRight() const { return {topLeft, topRight}; }
  Vec4 BottomLeftRight() const { return {bottomLeft, bottomRight}; }

  Vec2 topLeft{0, 1};
  Vec2 topRight{1, 1};
  Vec2 bottomLeft{0, 0};
  Vec2 bottomRight{1, 0};
};

struct LightEstimate {
  /// The `pixelIntensity` of an ordinarily lit room.
  static constexpr float kMiddleGray = 0.466f;

  bool valid = false;
  LightEstimationMode mode = LightEstimationMode::Disabled;
  std::int64_t timestamp = 0;  ///< Nanoseconds. It stays the same until the estimate changes.
  float pixelIntensity = 0;
  Color colorCorrection = Color::White();
  /// In the two HDR modes; the cubemap only with reflections.
  AmbientProbe ambientProbe;
  AssetRef<Cubemap> reflection;
};

}  // namespace quorva
