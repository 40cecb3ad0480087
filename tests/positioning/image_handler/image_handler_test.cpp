/*
 * Feeds synthetic camera planes to the image handler library and checks the PNGs that come back.
 * `Library` looks up the entry points, initializes on construction and releases on destruction, so
 * each test has its own session. A pair of cameras is set with `setCameraParams`, then `rectify`
 * takes a frame from that sensor and fills in the result's data pointer and size. The first test
 * compares a digest of the decoded grey levels with a recorded one for each case. The second
 * repeats, alters and restores one plane, to check that an earlier result is not handed out for
 * other input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/base/shared_library.h"
#include "platform/media/image.h"
#include "positioning/image_handler/vps_camera_data.h"

namespace quorva::test {
namespace {

using positioning::ImageType;
using positioning::VpsCameraData;

/// The library's entry points, opened as the player opens them.
struct Library {
  Library() {
    const SharedLibrary library(QUORVA_VPS_IMAGE_HANDLER, "camera image library", Binding::kNow);
    library.Find(initialize, "Initialize");
    library.Find(setCameraParams, "SetCameraParams");
    library.Find(rectify, "Rectify");
    library.Find(release, "Release");
    // Pairs with `release` in the destructor, so a `Library` has to outlive the calls made through
    // its pointers.
    initialize();
  }
  ~Library() { release(); }

  positioning::VpsInitializeFunction initialize = nullptr;
  positioning::VpsSetCameraParamsFunction setCameraParams = nullptr;
  positioning::VpsRectifyFunction rectify = nullptr;
  positioning::VpsReleaseFunction release = nullptr;
};

// Leaves the image pointer and size alone; a caller that has a plane sets them on its own copy.
VpsCameraData Camera(std::uint32_t width, std::uint32_t height, ImageType type, float focalX, float focalY,
                     float centreX, float centreY) {
  VpsCameraData camera;
  camera.mWidth = width;
  camera.mHeight = height;
  camera.mType = type;
  camera.mFocalLength[0] = focalX;
  camera.mFocalLength[1] = focalY;
  camera.mPrincipalPoint[0] = centreX;
  camera.mPrincipalPoint[1] = centreY;
  return camera;
}

/// A sensor plane as a camera sees a room: smooth shades, edges and the sensor's noise, different for each seed.
std::vector<std::uint8_t> Plane(std::uint32_t width, std::uint32_t height, std::uint32_t seed) {
  std::vector<std::uint8_t> plane(std::size_t(width) * height);
  // Unsigned arithmetic wraps modulo 2^32, so a seed gives the same sequence on each run. The
  // state carries on from pixel to pixel, which makes the order of the loops part of the result.
  std::uint32_t noise = seed * 2654435761u + 1;
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      noise = noise * 1103515245u + 12345u;
      // The integer divisions make a checkerboard of 37 x 23 pixels that adds 0 or 30: at x = 40,
      // y = 0 the sum is 1 + 0, which is odd, so 30 is added.
      const double shade = 110 + 70 * std::sin(x * 0.013 + seed) * std::cos(y * 0.021) + ((x / 37 + y / 23) % 2) * 30;
      // The noise adds -12 to 11. With a shade between 40 and 210 the level stays within 28 to
      // 221, so the clamp is only a guard for changed constants.
      plane[std::size_t(y) * width + x] =
          static_cast<std::uint8_t>(std::clamp(shade + double((noise >> 16) % 24) - 12, 0.0, 255.0));
    }
  }
  return plane;
}

/// 64-bit FNV-1a of an image's grey levels.
std::uint64_t Digest(const Image& image) {
  // Reads red alone, which stands for the grey level as the channels of a grey image are equal.
  // The pixels go in row by row, and another order would give another digest.
  std::uint64_t hash = 14695981039346656037ull;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) hash = (hash ^ image.At(x, y).r) * 1099511628211ull;
  }
  return hash;
}

struct Case {
  const char* what;
  VpsCameraData sensor;
  VpsCameraData target;
  std::uint32_t seed;
  std::uint64_t digest;  ///< Of the grey levels that the library has always sent for this frame.
};

// The two targets share one view: `kLarge` doubles each value of `kSmall`, so a focal length of
// 257.34082 at 240 x 320 becomes 514.68164 at 480 x 640.
const VpsCameraData kSmall = Camera(240, 320, ImageType::PNG, 257.34082f, 257.34082f, 120, 160);
const VpsCameraData kLarge = Camera(480, 640, ImageType::PNG, 514.68164f, 514.68164f, 240, 320);

// A digest holds for its row's cameras and seed and for the exact arithmetic of `Plane`; a change
// to one of these needs a new digest. The first row also serves the second test, so its place
// matters.
const Case kCases[] = {
    {"the phone's camera", Camera(640, 480, ImageType::RAW, 500, 500, 320, 240), kSmall, 1, 0xccff6593a5f589b7},
    {"the next frame", Camera(640, 480, ImageType::RAW, 500, 500, 320, 240), kSmall, 2, 0x31f255a8684cb579},
    {"the larger target", Camera(640, 480, ImageType::RAW, 500, 500, 320, 240), kLarge, 3, 0xfb48fcbe6ca9f2af},
    {"a wide sensor, off centre", Camera(1280, 720, ImageType::RAW, 1010.5f, 1003.25f, 652.7f, 351.1f), kSmall, 4,
     0xa7c76a8f11086740},
    {"odd sides", Camera(641, 479, ImageType::RAW, 487.3f, 491.9f, 318.4f, 241.6f), kSmall, 5, 0x62d5a296410794a3},
    {"a small sensor, magnified", Camera(320, 240, ImageType::RAW, 250, 250, 160, 120), kLarge, 6, 0x11fd512e0f76d7b9},
    {"a view past the border", Camera(640, 480, ImageType::RAW, 300, 300, 80, 420), kSmall, 7, 0xd37fd747b322c404},
    {"a target whose rows are no multiple of four", Camera(640, 480, ImageType::RAW, 500, 500, 320, 240),
     Camera(238, 317, ImageType::PNG, 250.1f, 251.7f, 118.6f, 159.3f), 8, 0xd0926f6daa6f9dd5},
};

TEST(VpsImageHandlerTest, SendsTheSameGreyLevelsForEachFrameAndCamera) {
  const Library library;
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.what);
    ASSERT_EQ(library.setCameraParams(each.sensor, each.target), 1);
    const std::vector<std::uint8_t> plane = Plane(each.sensor.mWidth, each.sensor.mHeight, each.seed);
    VpsCameraData frame = each.sensor;
    // The frame holds only a pointer, so `plane` must stay alive through the call.
    frame.mImageData = plane.data();
    frame.mImageDataSize = static_cast<std::uint32_t>(plane.size());
    // Goes in with the target's description and comes out with the PNG's address and size as well.
    VpsCameraData result = each.target;
    ASSERT_EQ(library.rectify(frame, &result), 1);
    const Image image = DecodeImage(ByteView(result.mImageData, result.mImageDataSize));
    ASSERT_EQ(std::pair(image.Width(), image.Height()), std::pair(int(each.target.mWidth), int(each.target.mHeight)));
    EXPECT_EQ(Digest(image), each.digest) << std::hex << Digest(image);
  }
}

/// The PNG's bytes for a plane, copied before the next call.
std::vector<std::uint8_t> Rectified(const Library& library, const VpsCameraData& sensor, const VpsCameraData& target,
                                    const std::vector<std::uint8_t>& plane) {
  VpsCameraData frame = sensor;
  frame.mImageData = plane.data();
  frame.mImageDataSize = static_cast<std::uint32_t>(plane.size());
  VpsCameraData result = target;
  // A failed call gives an empty vector, which cannot be mistaken for a PNG, as that has at least
  // its signature.
  if (library.rectify(frame, &result) != 1) return {};
  return {result.mImageData, result.mImageData + result.mImageDataSize};
}

TEST(VpsImageHandlerTest, APlaneAsTheLastOneGetsItsPngAndAnyOtherItsOwn) {
  const Library library;
  const Case& phone = kCases[0];
  ASSERT_EQ(library.setCameraParams(phone.sensor, phone.target), 1);
  const std::vector<std::uint8_t> plane = Plane(phone.sensor.mWidth, phone.sensor.mHeight, phone.seed);
  const std::vector<std::uint8_t> first = Rectified(library, phone.sensor, phone.target, plane);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(Digest(DecodeImage(first)), phone.digest);
  const std::vector<std::uint8_t> copy = plane;  // The same bytes elsewhere, as a later camera frame has them.
  // Compares the PNG's bytes, which is stricter than comparing grey levels. The copy has another
  // address, so equal content has to be enough.
  EXPECT_EQ(Rectified(library, phone.sensor, phone.target, copy), first);

  // One grey level changed where the output samples it: at the centre, and near the plane's end.
  for (const auto& [x, y] : {std::pair(320u, 240u), std::pair(629u, 473u)}) {
    SCOPED_TRACE(testing::Message() << x << ", " << y);
    std::vector<std::uint8_t> changed = plane;
    // Rows follow each other without padding: (320, 240) is byte 240 * 640 + 320 = 153920, and
    // (629, 473) is byte 303349 of 307200.
    std::uint8_t& level = changed[std::size_t(y) * phone.sensor.mWidth + x];
    // Moves the level by 60 towards the other half of the range, so it cannot wrap: 127 becomes
    // 187 and 128 becomes 68.
    level = static_cast<std::uint8_t>(level < 128 ? level + 60 : level - 60);
    const std::vector<std::uint8_t> after = Rectified(library, phone.sensor, phone.target, changed);
    EXPECT_NE(Digest(DecodeImage(after)), phone.digest);
    // With the cameras set anew, the changed plane must give the same bytes as it did right after
    // the original, so nothing of an earlier frame may remain in a result.
    ASSERT_EQ(library.setCameraParams(phone.sensor, phone.target), 1);
    EXPECT_EQ(Rectified(library, phone.sensor, phone.target, changed), after);  // As it is alone.
    EXPECT_EQ(Rectified(library, phone.sensor, phone.target, plane), first);
  }

  // The same plane for another target is that target's image.
  ASSERT_EQ(library.setCameraParams(phone.sensor, kLarge), 1);
  // The plane is the one from the last call, so only the new target can tell the two results
  // apart.
  const Image larger = DecodeImage(Rectified(library, phone.sensor, kLarge, plane));
  EXPECT_EQ(std::pair(larger.Width(), larger.Height()), std::pair(int(kLarge.mWidth), int(kLarge.mHeight)));
}

}  // namespace
}  // namespace quorva::test
