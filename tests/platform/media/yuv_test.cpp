/*
 * Converts tiny pictures to planar YUV 4:2:0 and compares the levels with a floating-point
 * reference. Converted runs the conversion in its constructor and keeps the planes, so a test only
 * builds one from pixel rows and reads its arrays.
 */
#include "platform/media/yuv.h"

#include <gmock/gmock.h>

#include <cstring>

#include "tests/support/pixel_near.h"

namespace quorva::test {
namespace {

struct Yuv {
  double y, u, v;
};

/// The definition, in floating point.
Yuv Reference(double r, double g, double b) {
  const double luma = (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;
  return {16 + 219 * luma, 128 + 224 * (b / 255 - luma) / 1.8556, 128 + 224 * (r / 255 - luma) / 1.5748};
}

/// A picture of 4 x 2 pixels converted, held as its three planes.
struct Converted {
  // Chroma has one sample for each block of 2 x 2 pixels, so a 4 x 2 picture needs only two of
  // each.
  std::uint8_t y[2][4]{};
  std::uint8_t u[2]{};
  std::uint8_t v[2]{};

  explicit Converted(const PixelRows& rows) { ConvertToYuv420(rows, {.y = {&y[0][0], 4}, .u = {u, 1}, .v = {v, 1}}); }
};

PixelRows RowsOf(const Image& image) { return PixelRows::Of(image); }

TEST(Yuv, EachColourLiesWithinALevelOfTheDefinitionAndGreysHaveNoChroma) {
  // Some alphas are 0 or 9: the levels must not depend on alpha.
  const Pixel colours[] = {{0, 0, 0, 255},     {255, 255, 255, 0}, {128, 128, 128, 255}, {255, 0, 0, 255},
                           {0, 255, 0, 255},   {0, 0, 255, 255},   {255, 255, 0, 255},   {30, 200, 60, 255},
                           {220, 30, 20, 255}, {1, 254, 127, 9}};
  for (const Pixel colour : colours) {
    const Converted converted(RowsOf(Image(4, 2, colour)));
    const Yuv expected = Reference(colour.r, colour.g, colour.b);
    for (const auto& row : converted.y) {
      for (const std::uint8_t luma : row) EXPECT_NEAR(luma, expected.y, 1) << testing::PrintToString(colour);
    }
    EXPECT_NEAR(converted.u[0], expected.u, 1) << testing::PrintToString(colour);
    EXPECT_NEAR(converted.v[1], expected.v, 1) << testing::PrintToString(colour);
  }
  EXPECT_EQ(Converted(RowsOf(Image(4, 2, Pixel{0, 0, 0, 255}))).y[1][3], 16);
  const Converted white(RowsOf(Image(4, 2, Pixel{255, 255, 255, 255})));
  EXPECT_EQ(white.y[0][0], 235);
  // Greys must give exactly 128, with no tolerance, or neutral areas would take on a tint.
  for (const std::uint8_t level : {0, 1, 77, 128, 200, 255}) {
    const Converted grey(RowsOf(Image(4, 2, Pixel{level, level, level, 255})));
    EXPECT_EQ(grey.u[0], 128);
    EXPECT_EQ(grey.v[1], 128);
  }
}

TEST(Yuv, ChromaAveragesItsFourPixelsAndRowsThatRunUpwardsComeOutUpright) {
  // Left block: red above blue. Right block: white, black on the lower row only.
  Image image(4, 2, Pixel{255, 255, 255, 255});
  image.At(0, 0) = image.At(1, 0) = {255, 0, 0, 255};
  image.At(0, 1) = image.At(1, 1) = {0, 0, 255, 255};
  image.At(2, 1) = image.At(3, 1) = {0, 0, 0, 255};

  // The left block is half red and half blue, so its chroma is that of the mean colour (127.5, 0,
  // 127.5). The right block averages to a grey.
  const Yuv purple = Reference(127.5, 0, 127.5);
  const Converted downwards(RowsOf(image));
  EXPECT_NEAR(downwards.u[0], purple.u, 1);
  EXPECT_NEAR(downwards.v[0], purple.v, 1);
  EXPECT_EQ(downwards.u[1], 128);
  EXPECT_NEAR(downwards.y[0][0], Reference(255, 0, 0).y, 1);
  EXPECT_NEAR(downwards.y[1][0], Reference(0, 0, 255).y, 1);

  // The same picture stored bottom row first, as a read-back from the GPU lies.
  Image flipped = image;
  flipped.FlipVertically();
  const Pixel* const lastRow = &flipped.At(0, 1);
  // The picture's top row lies last in memory, so top points there and the stride of -16 bytes (4
  // pixels of 4 bytes) steps back to the row below it.
  const Converted upwards(PixelRows{.top = lastRow, .width = 4, .height = 2, .stride = -4 * 4});
  // Converted holds bytes alone and so has no padding, which lets memcmp compare just the 12
  // levels.
  EXPECT_EQ(std::memcmp(&upwards, &downwards, sizeof(Converted)), 0);
}

}  // namespace
}  // namespace quorva::test
