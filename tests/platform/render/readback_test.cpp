/*
 * Reads parts of a 16 x 16 render texture back by three routes, straight into a texture, through a
 * held image and as a list of blocks in one call, and compares the pixels. The plain read of one
 * block is the yardstick for the other two routes. Positions count from the bottom left, so the
 * origin lies in the blue quarter of the source.
 */
#include "tests/platform/render/render_fixture.h"

namespace quorva::test {
namespace {

using Readback = RenderTest;

TEST_F(Readback, ABlockOfARenderTextureGoesWhereItIsAskedInATexture) {
  const auto target = MakeAsset<RenderTexture>(16, 16);
  Graphics::Blit(MakeAsset<Texture2D>(Corners()), target);
  const auto texture = MakeAsset<Texture2D>(8, 8);
  // The block spans 6 to 9 on both axes, so it straddles the middle of the source and holds two by
  // two pixels of each colour. It lands on x 2 to 5 and y 3 to 6.
  texture->ReadPixels(*target, {6, 6}, {4, 4}, {2, 3});

  const Color none = Color::Clear();
  // The first four points are the corners of the landed block; the other four lie one pixel beyond
  // it, to the left, right, bottom and top.
  const struct {
    Vec2i at;
    Color color;
  } expected[] = {{{2, 3}, kPureBlue}, {{5, 3}, Color::White()}, {{2, 6}, kPureRed}, {{5, 6}, kPureGreen},
                  {{1, 3}, none},      {{6, 6}, none},           {{2, 2}, none},     {{2, 7}, none}};
  for (const auto& [at, color] : expected) {
    EXPECT_EQ(texture->GetPixel(at.x, at.y), color) << at.x << ", " << at.y;
  }

  // Rows 1 and 2 at this end are white only if y counts from the bottom; from the top they would
  // be green.
  EXPECT_THAT(Picture(target->ReadPixels({12, 1}, {3, 2})).At(2, 1), Near(kWhite));
  EXPECT_THROW(texture->ReadPixels(*target, {14, 6}, {4, 4}, {0, 0}), Error) << "beyond the source";
  EXPECT_THROW(texture->ReadPixels(*target, {0, 0}, {4, 4}, {5, 0}), Error) << "beyond the texture";
  EXPECT_THROW(texture->ReadPixels(*target, {0, 0}, {0, 4}, {0, 0}), Error) << "no pixels";
  EXPECT_THROW(texture->ReadPixels(*target, {-1, 0}, {4, 4}, {0, 0}), Error);
  EXPECT_EQ(texture->GetPixel(0, 0), none) << "a refused read changes nothing";
}

TEST_F(Readback, BlocksOfOneHeldReadBackLandAsTheirOwnReadsWouldAndTheHeldMemoryServesAgain) {
  const auto target = MakeAsset<RenderTexture>(16, 16);
  Graphics::Blit(MakeAsset<Texture2D>(Corners()), target);
  const auto each = MakeAsset<Texture2D>(8, 8);
  const auto shared = MakeAsset<Texture2D>(8, 8);
  each->ReadPixels(*target, {6, 6}, {4, 4}, {2, 3});
  each->ReadPixels(*target, {1, 12}, {2, 3}, {0, 0});

  Image region;
  // The region covers x 1 to 9 and y 5 to 14, which encloses both blocks. A block's place in it is
  // its place in the target less the region's corner: (6, 6) becomes (5, 1) and (1, 12) becomes
  // (0, 7).
  target->ReadPixels({1, 5}, {9, 10}, region);
  EXPECT_EQ(region, target->ReadPixels({1, 5}, {9, 10}));
  shared->SetPixels(region, Vec2i(6, 6) - Vec2i(1, 5), {4, 4}, {2, 3});
  shared->SetPixels(region, Vec2i(1, 12) - Vec2i(1, 5), {2, 3}, {0, 0});
  EXPECT_EQ(shared->ToImage(), each->ToImage());

  const Pixel* const memory = region.Pixels().data();
  target->ReadPixels({0, 0}, {5, 4}, region);
  EXPECT_EQ(region.Pixels().data(), memory) << "a smaller read-back reuses the memory";
  EXPECT_EQ(region, target->ReadPixels({0, 0}, {5, 4}));

  // The region is now 5 x 4, so 3 + 3 passes its width, though it would have fitted the earlier 9
  // x 10.
  EXPECT_THROW(shared->SetPixels(region, {3, 0}, {3, 3}, {0, 0}), Error) << "beyond the picture";
  EXPECT_THROW(shared->SetPixels(region, {0, -1}, {3, 3}, {0, 0}), Error);
  EXPECT_THROW(shared->SetPixels(region, {0, 0}, {3, 3}, {6, 0}), Error) << "beyond the texture";
  EXPECT_EQ(shared->ToImage(), each->ToImage()) << "a refused copy changes nothing";
}

TEST_F(Readback, BlocksReadInOneCallAreThoseReadOneAtATimeAndTheirMemoryServesAgain) {
  const auto target = MakeAsset<RenderTexture>(16, 16);
  Graphics::Blit(MakeAsset<Texture2D>(Corners()), target);
  const std::vector<PixelBlock> blocks = {{{6, 6}, {4, 4}}, {{1, 12}, {2, 3}}, {{15, 0}, {1, 1}}, {{0, 0}, {16, 16}}};
  std::vector<Image> read;
  target->ReadPixels(blocks, read);
  ASSERT_EQ(read.size(), blocks.size());
  for (size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_EQ(read[i], target->ReadPixels(blocks[i].from, blocks[i].size)) << "block " << i;
  }

  // Memory is kept by index: the fourth image shrinks from 16 x 16 to 8 x 8 in place.
  const Pixel* const memory = read[3].Pixels().data();
  const std::vector<PixelBlock> fewer = {{{0, 0}, {4, 4}}, {{3, 3}, {2, 2}}, {{9, 1}, {5, 5}}, {{2, 8}, {8, 8}}};
  target->ReadPixels(fewer, read);
  EXPECT_EQ(read[3].Pixels().data(), memory) << "a smaller read-back reuses the memory of its place";
  EXPECT_EQ(read[3], target->ReadPixels({2, 8}, {8, 8}));
  target->ReadPixels(std::span(fewer).first(2), read);
  EXPECT_EQ(read.size(), 2u);

  // The first block fits and the second reaches 18 of 16; one bad block is enough to refuse the
  // call.
  EXPECT_THROW(target->ReadPixels(std::vector<PixelBlock>{{{0, 0}, {4, 4}}, {{14, 14}, {4, 4}}}, read), Error)
      << "beyond the texture";
}

}  // namespace
}  // namespace quorva::test
