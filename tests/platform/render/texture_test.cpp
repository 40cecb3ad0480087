/*
 * Checks textures and render textures by drawing known pictures through the GPU and comparing what
 * is read back, mostly byte for byte. Around that core it follows the storage behind the pictures:
 * spare surfaces, pooled temporaries, read-back buffers and targets that were released. Spares,
 * the pool and the GL worker are shared by the whole process, so tests that count or disable them
 * first bring them to a known state. Asynchronous reads hand over their result in a later frame or
 * when they are waited for, which is why stepping is part of those tests.
 */
#include <thread>

#include "platform/render/gl/handle.h"
#include "platform/render/gl/surface.h"
#include "platform/render/gl_worker.h"
#include "platform/storage/files.h"
#include "tests/platform/render/render_fixture.h"

namespace quorva::test {
namespace {

using Textures = RenderTest;

TEST_F(Textures, BlitsAndReadBacksKeepThePictureUprightAndItsBytesExact) {
  Image image = Corners();
  // Gives each pixel of the top row its own bytes, with alpha from 255 down to 240, so that a
  // blend, a flip or a rounding on the way would show.
  for (int x = 0; x < 16; ++x) image.At(x, 0) = {uint8_t(x), uint8_t(x * 16), 200, uint8_t(255 - x)};
  const auto texture = MakeAsset<Texture2D>(image);
  EXPECT_EQ(texture->ToImage(), image);
  // An image counts its rows from the top and a texture from the bottom, so this is the image's
  // last row.
  EXPECT_EQ(texture->GetPixel(0, 0), kPureBlue);
  const auto reshaped = MakeAsset<Texture2D>(4, 2, TextureFormat::R8);
  // Setting an image replaces the size and the format too: nothing of the 4 x 2 single-channel
  // texture limits what comes back.
  reshaped->SetImage(image);
  EXPECT_EQ(reshaped->ToImage(), image);

  const auto first = MakeAsset<RenderTexture>(16, 16);
  const auto half = MakeAsset<RenderTexture>(16, 16, RenderTextureFormat::ARGBHalf);
  const auto second = MakeAsset<RenderTexture>(16, 16);
  Graphics::Blit(texture, first);
  Graphics::Blit(first, second);
  Graphics::Blit(second, half);
  EXPECT_EQ(second->ReadPixels(), image);
  EXPECT_EQ(half->ReadPixels(), image);

  // A null destination stands for the screen, and a null source leaves the target with zero
  // pixels.
  Graphics::Blit(second, nullptr);
  ExpectCorners(Picture::OfScreen());
  Graphics::Blit(nullptr, second);
  EXPECT_EQ(second->ReadPixels(), Image(16, 16));
}

TEST_F(Textures, AScaledAndShiftedBlitShowsThePartOfTheSourceThatItsPlacementPicks) {
  const auto texture = MakeAsset<Texture2D>(Corners());
  // At half scale, the last target pixel samples the source at 7.75 of 16, between the centres of
  // pixels 7 and 8, at 7.5 and 8.5. Linear filtering would mix two quarters there; point sampling
  // keeps each result one flat colour.
  texture->filterMode = FilterMode::Point;
  const auto target = MakeAsset<RenderTexture>(16, 16);
  const std::pair<Vec2, Pixel> quarters[] = {
      {{0, 0}, kBlue}, {{0.5f, 0}, kWhite}, {{0, 0.5f}, kRed}, {{0.5f, 0.5f}, kGreen}};
  for (const auto& [offset, shown] : quarters) {
    // The source is sampled at the target's coordinate times the scale plus the offset. With
    // offset (0.5, 0), x runs from 0.5 to 1 and y from 0 to 0.5, which is the white quarter at the
    // bottom right.
    Graphics::Blit(texture, target, Vec2(0.5f), offset);
    EXPECT_EQ(target->ReadPixels(), Image(16, 16, shown)) << offset.x << ", " << offset.y;
  }
  Graphics::Blit(texture, target, Vec2(1), Vec2(0));
  EXPECT_EQ(target->ReadPixels(), Corners());
  Graphics::Blit(target, target, Vec2(0.5f), Vec2(0.5f));
  const Image itself = target->ReadPixels();  // Through a filtered copy: the bottom row and left column blend quarters.
  // The first column samples at 8.25 of 16, short of pixel 8's centre at 8.5, so pixel 7 weighs
  // in. The loops leave that column and the bottom row out.
  for (int y = 0; y < 15; ++y) {
    for (int x = 1; x < 16; ++x) ASSERT_EQ(itself.At(x, y), kGreen) << "onto itself, at " << x << ", " << y;
  }
}

// A picture that goes leaves its storage on the GPU to the next picture of its size, as a performer reopened takes
// its frames' texture again; what the storage held before never shows, and one of a fixed size, such as a surface's,
// still takes a picture of another size.
TEST_F(Textures, APictureThatGoesLeavesItsStorageToTheNextOfItsSizeWhichShowsOnlyItsOwnPixels) {
  gl::Surface::TrimSpares(0);  // Those that earlier cases in this process left, counted from none.
  const auto target = MakeAsset<RenderTexture>(16, 16);
  AssetRef<Texture2D> first = MakeAsset<Texture2D>(Corners());
  Graphics::Blit(first, target);
  EXPECT_EQ(target->ReadPixels(), Corners());
  first->Destroy();
  ASSERT_EQ(gl::Surface::SpareCount(), 1u);
  const auto zeros = MakeAsset<Texture2D>(16, 16);  // All bytes zero, drawn on the storage that the corners had.
  Graphics::Blit(zeros, target);
  EXPECT_EQ(gl::Surface::SpareCount(), 0u);
  EXPECT_EQ(target->ReadPixels(), Image(16, 16));

  // The same exchange across types: a render texture leaves the storage and a plain texture takes
  // it.
  AssetRef<RenderTexture> surface = MakeAsset<RenderTexture>(16, 16);
  Graphics::Blit(Texture2D::White(), surface);
  surface->Destroy();
  surface = nullptr;
  ASSERT_EQ(gl::Surface::SpareCount(), 1u);
  const auto taker = MakeAsset<Texture2D>(Corners());
  Graphics::Blit(taker, target);
  EXPECT_EQ(gl::Surface::SpareCount(), 0u);
  EXPECT_EQ(target->ReadPixels(), Corners());
  // The storage cannot change its size, so the 8 x 8 picture needs another one and the 16 x 16 one
  // joins the spares, which raises the count from 0 to 1.
  taker->SetImage(Image(8, 8, kRed));
  Graphics::Blit(taker, target);
  EXPECT_EQ(target->ReadPixels(), Image(16, 16, kRed));
  EXPECT_EQ(gl::Surface::SpareCount(), 1u) << "the storage of the former size is kept";
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Textures, AnAsynchronousReadGivesThePictureOfItsRequestInTheNextFrame) {
  const auto target = MakeAsset<RenderTexture>(16, 16);
  std::vector<Image> images;
  Graphics::Blit(MakeAsset<Texture2D>(Corners()), target);
  target->ReadPixelsAsync([&](Image image) { images.push_back(std::move(image)); });
  // Overwriting and then releasing the target must not reach the reads already asked for: each
  // keeps the picture of the moment of its request.
  target->Clear(kPureRed);
  target->ReadPixelsAsync([&](Image image) { images.push_back(std::move(image)); });
  target->Release();
  EXPECT_TRUE(images.empty());
  Step();
  EXPECT_EQ(images, (std::vector{Corners(), Image(16, 16, kRed)}));
}

// Where a worker can be had, it reads the rows while the renderer goes on drawing; a texture whose pixels are no bytes
// is read on the main thread still.
TEST_F(Textures, RowsAreReadOnTheGlWorkerWhereThereIsOneAndComeBackInOrder) {
  ASSERT_NE(GlWorker::Get(), nullptr);
  const auto target = MakeAsset<RenderTexture>(16, 16);
  const auto half = MakeAsset<RenderTexture>(16, 16, RenderTextureFormat::ARGBHalf);
  std::vector<Image> bytes, halves;
  Graphics::Blit(MakeAsset<Texture2D>(Corners()), target);
  Graphics::Blit(target, half);
  target->ReadRowsAsync([&](PixelRows rows) { bytes.push_back(rows.ToImage()); });
  half->ReadRowsAsync([&](PixelRows rows) { halves.push_back(rows.ToImage()); });
  // Waits for the worker's read and runs its callback here, without a frame. The half-float read
  // is not among those it finishes.
  target->FinishReads();
  EXPECT_EQ(bytes, std::vector{Corners()}) << "the worker's read is waited for";
  EXPECT_TRUE(halves.empty()) << "the main thread's comes in the next frame";

  target->Clear(kPureRed);
  target->ReadRowsAsync([&](PixelRows rows) { bytes.push_back(rows.ToImage()); });
  // The worker finishes in its own time, so the test steps until the second picture is there
  // instead of counting frames.
  ASSERT_TRUE(StepUntil([&] { return bytes.size() == 2; }));
  EXPECT_EQ(bytes, (std::vector{Corners(), Image(16, 16, kRed)}));
  EXPECT_EQ(halves, std::vector{Corners()});
}

TEST_F(Textures, RowsReadBackStayMappedWhileHeldAndTheirBufferServesAgainOnceLetGo) {
  // Without a worker, the main thread reads the rows into buffers of the texture's.
  GlWorker::RefuseSharedContexts(true);
  // Refusing shared contexts does not end a worker that already runs, so it is stopped as well;
  // the next `Get` then finds none.
  GlWorker::Stop();
  // Runs on each way out, including a failed assertion below, so that later tests can have a
  // worker again.
  const ScopeExit workAgain([] {
    GlWorker::RefuseSharedContexts(false);
    GlWorker::Stop();
  });
  ASSERT_EQ(GlWorker::Get(), nullptr);
  // What earlier cases in this process left idle would otherwise be let go of between the counts below.
  RenderTexture::TrimPool(0);
  gl::Surface::TrimSpares(0);
  const auto target = MakeAsset<RenderTexture>(16, 16);
  Graphics::Blit(MakeAsset<Texture2D>(Corners()), target);
  std::vector<PixelRows> held;
  const auto read = [&] { target->ReadRowsAsync([&](PixelRows rows) { held.push_back(std::move(rows)); }); };
  read();
  Step();
  target->Clear(kPureRed);
  read();  // Into another buffer: the first is still mapped.
  Step();
  ASSERT_EQ(held.size(), 2u);
  Image first;
  // The rows are mapped memory, which a thread without a GL context can read. The join comes
  // before `first` is compared.
  std::thread([&] { first = held[0].ToImage(); }).join();
  EXPECT_EQ(first, Corners());
  EXPECT_EQ(held[1].ToImage(), Image(16, 16, kRed));

  // Counted while two buffers exist. After both rows are let go, a third read must leave the count
  // the same, which it could not if it made a buffer of its own.
  const int handles = gl::Handle::LiveCount();
  held.clear();
  Step();
  read();
  Step();
  EXPECT_EQ(gl::Handle::LiveCount(), handles) << "a buffer that was let go serves again";
  EXPECT_EQ(held.at(0).ToImage(), Image(16, 16, kRed));
}

TEST_F(Textures, NarrowFormatsAreSampledAsDocumented) {
  const auto texture = MakeAsset<Texture2D>(1, 1);
  const auto target = MakeAsset<RenderTexture>(3, 3);
  // Checks two things for each format: that the shader sees what the CPU side reports through
  // `ToImage`, within 1, and, through the returned pixel, that both match the expected value.
  const auto sample = [&](TextureFormat format, Color color) {
    // One pixel takes 4 bytes as a float, 3 as RGB24 and 1 in the other formats used here; the
    // byte count has to match the size.
    texture->SetData(1, 1, format, Bytes(format == TextureFormat::RFloat ? 4 : format == TextureFormat::RGB24 ? 3 : 1));
    texture->SetPixel(0, 0, color);
    Graphics::Blit(texture, target);
    EXPECT_THAT(Picture(target).Center(), Near(texture->ToImage().At(0, 0), 1));
    return Picture(target).Center();
  };
  const Color color{0.2f, 0.4f, 0.6f, 0.8f};
  // 0.8 x 255 is 204 and 0.2 x 255 is 51. Alpha8 shows as white with that alpha; the formats
  // without alpha show as opaque, and the single-channel ones have zero green and blue.
  EXPECT_THAT(sample(TextureFormat::Alpha8, color), Near(Pixel{255, 255, 255, 204}, 1));
  EXPECT_THAT(sample(TextureFormat::R8, color), Near(Pixel{51, 0, 0, 255}, 1));
  EXPECT_THAT(sample(TextureFormat::RFloat, color), Near(Pixel{51, 0, 0, 255}, 1));
  EXPECT_THAT(sample(TextureFormat::RGB24, color), Near(Pixel{51, 102, 153, 255}, 1));
  // Four pixels of one byte each need 4 bytes, not 3.
  EXPECT_THROW(texture->SetData(2, 2, TextureFormat::R8, Bytes(3)), Error);
  EXPECT_THROW(RenderTexture(0, 5), Error);
}

TEST_F(Textures, AReleasedTargetStaysUsable) {
  camera->targetTexture = MakeAsset<RenderTexture>(8, 8);
  Quad({}, kPureRed);
  Step();
  camera->targetTexture->Release();
  EXPECT_FALSE(camera->targetTexture->IsCreated());
  // Drawing into the released target creates it anew.
  Step();
  EXPECT_THAT(Picture(camera->targetTexture).Center(), Near(kRed));
}

TEST_F(Textures, ThePoolHandsOutOnlyWhatNobodyHolds) {
  AssetRef<RenderTexture> held = RenderTexture::GetTemporary(8, 8);
  held->Clear(kPureRed);
  // The temporary made here is let go at once and idles through the 40 frames, while the held one
  // keeps its storage and its red.
  EXPECT_NE(RenderTexture::GetTemporary(8, 8), held);
  Step(40);
  held = nullptr;
  // A temporary comes with whatever it last showed; it is not cleared when it is handed out.
  EXPECT_THAT(Picture(RenderTexture::GetTemporary(8, 8)).Center(), Near(kRed));
  Step(40);
  // After 40 frames with no holder the storage has been given up, so this one starts uncreated.
  EXPECT_FALSE(RenderTexture::GetTemporary(8, 8)->IsCreated());
}

TEST_F(Textures, ScreenshotsFollowTheScreenSize) {
  Quad({}, kPureRed);
  Screen::SetSize(40, 20);
  Step();
  Graphics::SaveScreenshot(dataFolder / "shot.png");
  const Image image = DecodeImage(ReadFile(dataFolder / "shot.png"));
  EXPECT_EQ(image.Width(), 40);
  // The camera sees 2 units over 20 pixels of height, so the unit quad covers 10 x 10 pixels, that
  // is 100, whatever the width.
  EXPECT_EQ(Picture(image).Count(kRed), 100);
}

}  // namespace
}  // namespace quorva::test
