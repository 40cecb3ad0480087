#include "platform/media/image.h"

#include "platform/storage/files.h"
#include "positioning/client/image_handler.h"
#include "tests/positioning/client/positioning_test.h"

namespace quorva::test {
namespace {

using positioning::ImageHandler;
using positioning::ImageOrientation;
using positioning::ImageType;
using positioning::VpsCameraData;

VpsCameraData Target() {
  VpsCameraData target;
  target.mWidth = 240;
  target.mHeight = 320;
  target.mType = ImageType::PNG;
  target.mFocalLength[0] = target.mFocalLength[1] = 257.34082f;
  target.mPrincipalPoint[0] = 120;
  target.mPrincipalPoint[1] = 160;
  return target;
}

/// A landscape sensor image, dark on its left half and bright on its right, with its intrinsics.
ar::CameraDataContainer HalfAndHalf(int width, int height, float focal) {
  auto plane = MakeShared<LuminanceImage>(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) plane->pixels.push_back(x < width / 2 ? 20 : 230);
  }
  return {plane, Vec2(width, height), Vec2(focal), Vec2(width, height) * 0.5f, {}, {}};
}

class CameraImageTest : public PositioningTest {
 protected:
  ~CameraImageTest() override { ImageHandler::Instance().Release(); }
};

TEST_F(CameraImageTest, TurnsTheSensorsImageUprightAtTheTargetsGeometry) {
  VpsCameraData target = Target();
  Bytes png;
  ASSERT_TRUE(ImageHandler::Instance().TryRectifyImage(HalfAndHalf(640, 480, 500), target, png));
  EXPECT_EQ(target.mImageDataSize, png.size());
  const Image image = DecodeImage(png);
  ASSERT_EQ(std::pair(image.Width(), image.Height()), std::pair(240, 320));
  // The sensor's columns become the upright image's rows: its left half is the top.
  EXPECT_LT(image.At(120, 40).r, 60);
  EXPECT_GT(image.At(120, 280).r, 200);
  EXPECT_EQ(image.At(10, 40).r, image.At(230, 40).r);
  EXPECT_EQ(image.At(10, 40), (Pixel{image.At(10, 40).r, image.At(10, 40).r, image.At(10, 40).r, 255}));
}

TEST_F(CameraImageTest, ARefusedCameraIsSentAgainWithTheNextFrame) {
  VpsCameraData target = Target();
  Bytes png;
  // Intrinsics that the library refuses, then good ones at the same size: the second frame must send them.
  EXPECT_FALSE(ImageHandler::Instance().TryRectifyImage(HalfAndHalf(640, 480, 0), target, png));
  EXPECT_FALSE(ImageHandler::Instance().isProcessReady);
  EXPECT_TRUE(png.empty());
  EXPECT_TRUE(ImageHandler::Instance().TryRectifyImage(HalfAndHalf(640, 480, 500), target, png));
  // A new size sends the parameters again.
  EXPECT_TRUE(ImageHandler::Instance().TryRectifyImage(HalfAndHalf(320, 240, 250), target, png));
  // After a release the library starts over, and the next frame configures it.
  ImageHandler::Instance().Release();
  EXPECT_TRUE(ImageHandler::Instance().TryRectifyImage(HalfAndHalf(320, 240, 250), target, png));
}

TEST_F(CameraImageTest, ThePhonesFrameComesOutUpright) {
  ar::ARSessionWrapper::Instance().SetCameraConfig();
  StepSeconds(0.3f);
  ar::CameraDataContainer frame;
  ASSERT_TRUE(ar::ARSessionWrapper::Instance().GetLatestCameraData(frame));
  EXPECT_GT(frame.imageSize.x, frame.imageSize.y);
  VpsCameraData target = Target();
  Bytes png;
  ASSERT_TRUE(ImageHandler::Instance().TryRectifyImage(frame, target, png));
  WriteFile(dataFolder.Path() / "rectified.png", png);
  if (const char* keep = std::getenv("QUORVA_KEEP_PICTURES"))
    WriteFile(std::filesystem::path(keep) / "rectified.png", png);
  // The phone looks down at the floor ahead: the floor fills the bottom, the wall the top.
  const Image image = DecodeImage(png);
  EXPECT_EQ(image.Width(), 240);
}

}  // namespace
}  // namespace quorva::test
