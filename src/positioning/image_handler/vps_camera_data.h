#pragma once

#include <cstddef>
#include <cstdint>

/// Plain values, passed by copy. The image bytes that a record points at stay its caller's, for the one call.
namespace quorva::positioning {

/// How an image's bytes are laid out.
enum class ImageType : std::int32_t { RAW = 0, PNG = 1 };

/// Which way up the device held the camera.
enum class ImageOrientation : std::int32_t {
  Portrait = 0,
  PortraitUpsideDown = 1,
  LandscapeLeft = 2,
  LandscapeRight = 3
};

/// Lens distortion, in the usual radial and tangential terms.
struct DistCoeffs {
  DistCoeffs() = default;
  DistCoeffs(float k1_, float k2_, float p1_, float p2_, float k3_) : k1(k1_), k2(k2_), p1(p1_), p2(p2_), k3(k3_) {}

  float k1 = 0, k2 = 0, p1 = 0, p2 = 0, k3 = 0;
};

/// A camera and its image, as the image library takes it: 64 bytes, passed by value across its entry points.
struct VpsCameraData {
  std::uint32_t mWidth = 0;  ///< Pixels.
  std::uint32_t mHeight = 0;
  const std::uint8_t* mImageData = nullptr;
  std::uint32_t mImageDataSize = 0;  ///< Bytes.
  ImageType mType = ImageType::RAW;
  ImageOrientation mOrientation = ImageOrientation::Portrait;
  float mFocalLength[2] = {0, 0};  ///< Pixels.
  float mPrincipalPoint[2] = {0, 0};
  DistCoeffs mDistCoeffs;
};

static_assert(sizeof(void*) == 8, "the record holds a 64-bit pointer");
static_assert(offsetof(VpsCameraData, mWidth) == 0 && offsetof(VpsCameraData, mHeight) == 4);
static_assert(offsetof(VpsCameraData, mImageData) == 8 && offsetof(VpsCameraData, mImageDataSize) == 16);
static_assert(offsetof(VpsCameraData, mType) == 20 && offsetof(VpsCameraData, mOrientation) == 24);
static_assert(offsetof(VpsCameraData, mFocalLength) == 28 && offsetof(VpsCameraData, mPrincipalPoint) == 36);
static_assert(offsetof(VpsCameraData, mDistCoeffs) == 44 && sizeof(VpsCameraData) == 64);

/// The entry points, as the library exports them.
using VpsInitializeFunction = int (*)();
using VpsSetCameraParamsFunction = int (*)(VpsCameraData input, VpsCameraData output);
using VpsRectifyFunction = int (*)(VpsCameraData input, VpsCameraData* output);
using VpsReleaseFunction = void (*)();

}  // namespace quorva::positioning
