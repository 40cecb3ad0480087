/*
 * Encodes small pictures and decodes them again to check that PNG loses nothing, that JPEG stays
 * close and opaque, and that bad sizes, indexes and files raise Error. RedAboveBlue is the shared
 * picture, whose two halves show at once when rows are upside down.
 */
#include "platform/media/image.h"

#include <gmock/gmock.h>

#include "platform/base/error.h"
#include "tests/support/pixel_near.h"

namespace quorva::test {
namespace {

constexpr Pixel kRed{220, 30, 20, 255};
constexpr Pixel kGlassBlue{10, 40, 200, 90};

Image RedAboveBlue() {
  Image image(37, 40, kGlassBlue);
  // The first 37 * 20 pixels are the upper 20 of the 40 rows, as rows are stored from the top.
  std::ranges::fill(image.Pixels().first(37 * 20), kRed);
  return image;
}

TEST(Image, PngKeepsEveryPixelAndItsAlphaWhateverItsWritersEffort) {
  // A picture of noise as well, where the fast writer's missing filter search shows in the file's size.
  Image noise(64, 64);
  std::uint32_t state = 12345;
  for (Pixel& pixel : noise.Pixels()) {
    state = state * 1664525 + 1013904223;
    pixel = {std::uint8_t(state >> 24), std::uint8_t(state >> 16), std::uint8_t((state >> 8) & 0x0f), 255};
  }
  for (const Image& image : {RedAboveBlue(), noise}) {
    const Bytes small = EncodePng(image);
    const Bytes fast = EncodePng(image, PngEffort::Fast);
    EXPECT_EQ(DecodeImage(small), image);
    EXPECT_EQ(DecodeImage(fast), image);
    // Equal pixels in different files show that the effort setting reached the writer.
    EXPECT_NE(small, fast);
  }
}

TEST(Image, GreyPngIsEightBitGreyAndKeepsEveryByte) {
  std::vector<std::uint8_t> luminance(240 * 320);
  // The value grows by 7 a row and by up to 6 along it, and wraps at 256, so a row shifted by one
  // would show.
  for (std::size_t i = 0; i < luminance.size(); ++i) luminance[i] = static_cast<std::uint8_t>(i * 7 / 240);
  const Bytes file = EncodeGreyPng(240, 320, luminance);
  // The header's bit depth and colour type: 8, grey.
  ASSERT_GT(file.size(), 26);
  EXPECT_EQ(file[24], 8);
  EXPECT_EQ(file[25], 0);

  const Image image = DecodeImage(file);
  ASSERT_EQ(image.Width(), 240);
  ASSERT_EQ(image.Height(), 320);
  for (int y = 0; y < 320; y += 13) {
    for (int x = 0; x < 240; x += 11) {
      const std::uint8_t grey = luminance[std::size_t(y) * 240 + std::size_t(x)];
      ASSERT_EQ(image.At(x, y), (Pixel{grey, grey, grey, 255})) << x << ", " << y;
    }
  }
  EXPECT_THROW(EncodeGreyPng(240, 320, std::span(luminance).first(1000)), Error);
  EXPECT_THROW(EncodeGreyPng(0, 0, {}), Error);
}

TEST(Image, JpegIsUprightAndOpaque) {
  const Image image = DecodeImage(EncodeJpeg(RedAboveBlue()));
  ASSERT_EQ(image.Width(), 37);
  EXPECT_THAT(image.At(36, 2), Near(kRed));
  // JPEG stores no alpha, so kGlassBlue comes back with its colour unblended and an alpha of 255
  // instead of 90.
  EXPECT_THAT(image.At(0, 38), Near(Pixel{10, 40, 200, 255}));
}

TEST(Image, FlipsRowsAndChecksIndexes) {
  Image image = RedAboveBlue();
  image.FlipVertically();
  EXPECT_EQ(image.At(0, 19), kGlassBlue);
  EXPECT_EQ(image.At(0, 20), kRed);
  EXPECT_THROW(image.At(37, 0), Error);
  EXPECT_THROW(Image(0, 4), Error);
}

TEST(Image, RefusesBrokenFiles) {
  EXPECT_THROW(DecodeImage({}), Error);
  EXPECT_THROW(DecodeImage(AsBytes("GIF89a")), Error);
  for (const Bytes& file : {EncodePng(RedAboveBlue()), EncodeJpeg(RedAboveBlue())}) {
    // Five bytes end inside PNG's 8-byte signature; 30 from the end reaches past its 12-byte
    // closing chunk into the one before.
    for (const std::size_t size : {std::size_t{5}, file.size() / 2, file.size() - 30}) {
      EXPECT_THROW(DecodeImage(ByteView(file).first(size)), Error) << size << " of " << file.size();
    }
  }
}

TEST(Image, RefusesAHeaderThatAsksForGigabytes) {
  Bytes file = EncodeJpeg(RedAboveBlue());
  const auto frameHeader = std::ranges::search(file, Bytes{0xFF, 0xC0}).begin();
  // After the marker's 2 bytes come 2 of length and 1 of precision, so offset 5 starts the height
  // and width. Both become 0xF0F0 = 61680, which would take about 15 GB at 4 bytes a pixel.
  std::fill_n(frameHeader + 5, 4, 0xF0);
  EXPECT_THAT([&] { DecodeImage(file); }, testing::ThrowsMessage<Error>(testing::HasSubstr("61680 x 61680")));
}

}  // namespace
}  // namespace quorva::test
