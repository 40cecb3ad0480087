#include "platform/render/gl_worker.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/base/clock.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/gl/context.h"
#include "platform/render/render_hooks.h"
#include "platform/render/render_texture.h"
#include "platform/render/view.h"
#include "platform/render/window.h"
#include "tests/platform/render/render_fixture.h"
#include "tests/support/virtual_display.h"

namespace quorva::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Runs `during` while its camera draws.
class DuringRender final : public Behaviour, public CameraListener {
 public:
  std::function<void()> during = [] {};

 private:
  void OnPostRender() override { during(); }

  QUORVA_DESCRIBE(DuringRender, Behaviour);
};

class GlWorkerTest : public RenderTest {
 protected:
  // Each case starts without a worker: one that an earlier case of the process left running (a read of rows starts
  // one) would not be the one the case makes, and a refusal of shared contexts holds only from the next worker on.
  GlWorkerTest() { GlWorker::Stop(); }
  ~GlWorkerTest() override {
    GlWorker::RefuseSharedContexts(false);
    GlWorker::Stop();
  }

  static AssetRef<RenderTexture> Drawn(const Image& image) {
    const auto target = MakeAsset<RenderTexture>(image.Width(), image.Height());
    Graphics::Blit(MakeAsset<Texture2D>(image), target);
    return target;
  }

  /// Pictures that differ in every quarter, of a width that is no multiple of 8.
  static Image Numbered(int number) {
    Image image(13, 7);
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 13; ++x) image.At(x, y) = {uint8_t(number * 40 + x), uint8_t(y * 30), uint8_t(number), 255};
    }
    return image;
  }

  /// Queues a read whose completion adds its picture to `read`.
  uint64_t Read(GlWorker& worker, RenderTexture& texture) {
    return worker.ReadRows(texture, [this](PixelRows rows) {
      read.push_back(rows.owner ? rows.ToImage() : Image());
      stride.push_back(rows.stride);
    });
  }

  std::vector<Image> read;
  std::vector<std::ptrdiff_t> stride;
};

TEST_F(GlWorkerTest, ReadsWhatWasDrawnBeforeEachRequestAndCompletesOnTheMainThreadInOrder) {
  GlWorker* const worker = GlWorker::Get();
  ASSERT_NE(worker, nullptr);
  std::vector<AssetRef<RenderTexture>> textures;
  for (int number = 0; number < 4; ++number) textures.push_back(Drawn(Numbered(number)));
  // Drawn again after the first read was asked for: that read still sees what came before it.
  const uint64_t first = Read(*worker, *textures[0]);
  const auto later = Drawn(Numbered(9));
  std::vector<uint64_t> tickets = {first};
  for (int number = 1; number < 4; ++number) tickets.push_back(Read(*worker, *textures[number]));
  tickets.push_back(Read(*worker, *later));
  EXPECT_TRUE(read.empty()) << "completions wait for the main thread";

  // Finishing one in the middle completes those before it as well, and nothing twice.
  worker->Finish(tickets[2]);
  ASSERT_EQ(read.size(), 3u);
  EXPECT_TRUE(worker->IsFinished(tickets[2]));
  EXPECT_FALSE(worker->IsFinished(tickets[3]));
  ASSERT_TRUE(StepUntil([&] { return read.size() >= 5; }));
  Step(2);
  ASSERT_EQ(read.size(), 5u);
  for (int number = 0; number < 4; ++number) EXPECT_EQ(read[number], Numbered(number)) << number;
  EXPECT_EQ(read[4], Numbered(9));
  EXPECT_EQ(stride[0], -13 * static_cast<std::ptrdiff_t>(sizeof(Pixel))) << "rows are handed over from the bottom up";
}

TEST_F(GlWorkerTest, StoppingWithReadsQueuedCompletesThemAllAndAContextLossEndsTheWorkerToo) {
  GlWorker* worker = GlWorker::Get();
  ASSERT_NE(worker, nullptr);
  std::vector<AssetRef<RenderTexture>> textures;
  for (int number = 0; number < 6; ++number) {
    textures.push_back(Drawn(Numbered(number)));
    Read(*worker, *textures.back());
  }
  GlWorker::Stop();
  ASSERT_EQ(read.size(), 6u);
  for (int number = 0; number < 6; ++number) EXPECT_EQ(read[number], Numbered(number)) << number;
  Step(2);
  EXPECT_EQ(read.size(), 6u) << "nothing completes twice";

  read.clear();
  worker = GlWorker::Get();
  ASSERT_NE(worker, nullptr);
  Read(*worker, *textures[1]);
  gl::DropContext();
  ASSERT_EQ(read.size(), 1u) << "the worker ends before the context whose textures it reads";
  EXPECT_EQ(read[0], Numbered(1));

  gl::EnsureContext();
  worker = GlWorker::Get();
  ASSERT_NE(worker, nullptr) << "the new context has a worker of its own";
  const auto again = Drawn(Numbered(2));
  worker->Finish(Read(*worker, *again));
  EXPECT_EQ(read.at(1), Numbered(2));
}

TEST_F(GlWorkerTest, AWindowsContextIsSharedWithAWorkerToo) {
  const VirtualDisplay display;
  {
    Window window("Test", 100, 100);
    GlWorker* const worker = GlWorker::Get();
    ASSERT_NE(worker, nullptr);
    const auto texture = Drawn(Numbered(3));
    worker->Finish(Read(*worker, *texture));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], Numbered(3));
  }
  Screen::SetSize(kSide, kSide);
}

TEST_F(GlWorkerTest, PicturesSwappedIntoATextureAreUploadedThereAndNoneOverwritesOneStillToBeDrawn) {
  const auto pictures = [&] {
    const auto texture = MakeAsset<Texture2D>(Numbered(0));
    texture->filterMode = FilterMode::Point;
    std::vector<AssetRef<RenderTexture>> drawn;
    for (int number = 1; number <= 6; ++number) {
      // Each picture drawn twice, then replaced before the drawing is done.
      for (int twice = 0; twice < 2; ++twice) {
        drawn.push_back(MakeAsset<RenderTexture>(13, 7));
        Graphics::Blit(texture, drawn.back());
      }
      Bytes pixels = TexturePixels::Of(Numbered(number)).data;
      texture->SwapData(13, 7, TextureFormat::RGBA32, pixels);
      EXPECT_EQ(pixels, TexturePixels::Of(Numbered(number - 1)).data) << "the former pixels come back";
    }
    std::vector<Image> images;
    for (const auto& target : drawn) images.push_back(target->ReadPixels());
    EXPECT_EQ(texture->ToImage(), Numbered(6));
    return images;
  };
  ASSERT_NE(GlWorker::Get(), nullptr);
  const std::vector<Image> onWorker = pictures();
  for (std::size_t index = 0; index < onWorker.size(); ++index) {
    EXPECT_EQ(onWorker[index], Numbered(static_cast<int>(index / 2))) << index;
  }
  GlWorker::RefuseSharedContexts(true);
  GlWorker::Stop();
  EXPECT_EQ(pictures(), onWorker) << "the same as uploaded on the main thread";
}

/// A point-sampled texture of picture 0, and the pictures that can be staged into it.
class StagedPictures : public GlWorkerTest {
 protected:
  StagedPictures() { texture->filterMode = FilterMode::Point; }

  /// A new target into which the texture, as it is now, is drawn.
  AssetRef<RenderTexture> DrawnNow() const {
    const auto target = MakeAsset<RenderTexture>(13, 7);
    Graphics::Blit(texture, target);
    return target;
  }

  static Bytes PixelsOf(int number) { return TexturePixels::Of(Numbered(number)).data; }

  const AssetRef<Texture2D> texture = MakeAsset<Texture2D>(Numbered(0));
};

TEST_F(StagedPictures, AStagedPictureIsShownOnlyWhenAskedForAndOneDroppedComesBackWhole) {
  ASSERT_NE(GlWorker::Get(), nullptr);
  DrawnNow();  // The texture has its storage on the GPU from now on.

  std::vector<AssetRef<RenderTexture>> drawn;
  for (int number = 1; number <= 5; ++number) {
    Bytes pixels = PixelsOf(number);
    ASSERT_TRUE(texture->Stage(13, 7, TextureFormat::RGBA32, pixels)) << number;
    EXPECT_TRUE(pixels.empty());
    Bytes other = PixelsOf(9);
    EXPECT_FALSE(texture->Stage(13, 7, TextureFormat::RGBA32, other)) << "one at a time";
    EXPECT_EQ(other, PixelsOf(9));
    // Drawn while the next picture is on its way: the one shown stays until it is asked for.
    for (int twice = 0; twice < 2; ++twice) drawn.push_back(DrawnNow());
    EXPECT_EQ(texture->ToImage(), Numbered(number - 1));
    Bytes former;
    ASSERT_TRUE(texture->ShowStaged(former));
    EXPECT_EQ(former, PixelsOf(number - 1)) << "the former pixels come back";
  }
  drawn.push_back(DrawnNow());
  for (std::size_t index = 0; index < drawn.size(); ++index) {
    EXPECT_EQ(drawn[index]->ReadPixels(), Numbered(static_cast<int>(index / 2))) << index;
  }

  Bytes pixels = PixelsOf(7);
  ASSERT_TRUE(texture->Stage(13, 7, TextureFormat::RGBA32, pixels));
  EXPECT_EQ(texture->Unstage(), PixelsOf(7));
  Bytes former;
  EXPECT_FALSE(texture->ShowStaged(former));
  EXPECT_EQ(DrawnNow()->ReadPixels(), Numbered(5)) << "a dropped picture is never shown";
  pixels = PixelsOf(8);
  ASSERT_TRUE(texture->Stage(13, 7, TextureFormat::RGBA32, pixels));
  texture->SetImage(Numbered(2));
  EXPECT_FALSE(texture->ShowStaged(former)) << "new pixels drop the staged picture";
  EXPECT_EQ(DrawnNow()->ReadPixels(), Numbered(2));

  Bytes wrongSize = TexturePixels::Of(Image(7, 13)).data;
  EXPECT_FALSE(texture->Stage(7, 13, TextureFormat::RGBA32, wrongSize));
  GlWorker::RefuseSharedContexts(true);
  GlWorker::Stop();
  pixels = PixelsOf(3);
  EXPECT_FALSE(texture->Stage(13, 7, TextureFormat::RGBA32, pixels)) << "without a worker, nothing goes ahead";
  EXPECT_EQ(pixels, PixelsOf(3));
}

TEST_F(StagedPictures, APictureStagedWhileASwappedOneIsOnItsWayIsShownAfterIt) {
  ASSERT_NE(GlWorker::Get(), nullptr);
  DrawnNow();

  std::vector<std::pair<AssetRef<RenderTexture>, int>> drawn;
  for (int round = 0; round < 4; ++round) {
    const int number = 1 + 2 * round;
    Bytes swapped = PixelsOf(number);
    texture->SwapData(13, 7, TextureFormat::RGBA32, swapped);
    Bytes staged = PixelsOf(number + 1);
    ASSERT_TRUE(texture->Stage(13, 7, TextureFormat::RGBA32, staged)) << round;
    // The swapped picture is shown by the next draw, or else by the staged one's showing, which follows it.
    if (round != 2) {
      for (int twice = 0; twice < 2; ++twice) drawn.emplace_back(DrawnNow(), number);
    }
    Bytes former;
    ASSERT_TRUE(texture->ShowStaged(former));
    EXPECT_EQ(former, PixelsOf(number));
    drawn.emplace_back(DrawnNow(), number + 1);
  }
  Bytes swapped = PixelsOf(5), staged = PixelsOf(6);
  texture->SwapData(13, 7, TextureFormat::RGBA32, swapped);
  ASSERT_TRUE(texture->Stage(13, 7, TextureFormat::RGBA32, staged));
  EXPECT_EQ(texture->Unstage(), PixelsOf(6));
  drawn.emplace_back(DrawnNow(), 5);
  for (const auto& [target, number] : drawn) EXPECT_EQ(target->ReadPixels(), Numbered(number)) << number;
}

TEST_F(StagedPictures, PicturesOfATextureThatNoRecentFrameDrewWaitForTheDrawThatShowsThem) {
  ASSERT_NE(GlWorker::Get(), nullptr);
  DrawnNow();
  Time::BeginFrame();
  Bytes pixels = PixelsOf(1), former;
  ASSERT_TRUE(texture->Stage(13, 7, TextureFormat::RGBA32, pixels)) << "drawn in the frame before";
  ASSERT_TRUE(texture->ShowStaged(former));

  Time::BeginFrame();
  for (int number = 2; number <= 4; ++number) {
    Time::BeginFrame();
    pixels = PixelsOf(number);
    EXPECT_FALSE(texture->Stage(13, 7, TextureFormat::RGBA32, pixels)) << number;
    texture->SwapData(13, 7, TextureFormat::RGBA32, pixels);
    EXPECT_EQ(pixels, PixelsOf(number - 1)) << "the former pixels come back";
  }
  EXPECT_EQ(DrawnNow()->ReadPixels(), Numbered(4)) << "the draw uploads the last picture itself";

  Time::BeginFrame();
  pixels = PixelsOf(5);
  ASSERT_TRUE(texture->Stage(13, 7, TextureFormat::RGBA32, pixels)) << "drawn again, its pictures go ahead again";
  const auto beforeShown = DrawnNow();
  ASSERT_TRUE(texture->ShowStaged(former));
  EXPECT_EQ(former, PixelsOf(4));
  EXPECT_EQ(beforeShown->ReadPixels(), Numbered(4));
  EXPECT_EQ(DrawnNow()->ReadPixels(), Numbered(5));
}

TEST_F(GlWorkerTest, WorkHeldUntilDrawnStartsWhenTheFrameIsDrawnOrSomethingAfterItNeedsItAndKeepsItsOrder) {
  GlWorker* const worker = GlWorker::Get();
  ASSERT_NE(worker, nullptr);
  // Written on the worker, read on the main thread once the request that wrote it is finished.
  std::vector<int> ran;
  const auto note = [&](int number) { return [&ran, number] { ran.push_back(number); }; };

  std::atomic<bool> started = false;
  const uint64_t held = worker->Run(
      [&] {
        started = true;
        note(1)();
      },
      nullptr, true);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(started) << "held back until the frame is drawn";
  Step(1);
  ASSERT_TRUE(StepUntil([&] { return worker->IsFinished(held); })) << "a drawn frame starts it";
  EXPECT_EQ(ran, std::vector<int>{1});

  // Once the frame's drawing is handed over, work for the frames to come has nothing to wait for.
  std::atomic<bool> startedForNext = false;
  const uint64_t forNext = worker->Run(
      [&] {
        startedForNext = true;
        note(2)();
      },
      nullptr, true);
  for (int wait = 0; wait < 400 && !startedForNext; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(startedForNext) << "asked for after the frame's drawing, it starts at once";
  worker->Finish(forNext);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));

  Time::BeginFrame();  // A frame not drawn yet holds work again.
  worker->Run(note(3), nullptr, true);
  const uint64_t after = worker->Run(note(4), nullptr);
  worker->Finish(after);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4})) << "what is asked after held work runs after it";

  const uint64_t last = worker->Run(note(5), nullptr, true);
  worker->Finish(last);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5})) << "finishing it runs it at once";
}

TEST_F(GlWorkerTest, WorkIsKeptApartFromTheMainThreadsDrawingUnlessTheMainThreadWaitsForIt) {
  GlWorker* const worker = GlWorker::Get();
  ASSERT_NE(worker, nullptr);
  std::atomic<int> ran = 0;
  const auto waitFor = [&](int count) {
    for (int wait = 0; wait < 400 && ran < count; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  };

  GlWorker::BeginDrawing();
  const uint64_t first = worker->Run([&] { ++ran; }, nullptr);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(ran, 0) << "not while the main thread draws";
  worker->Finish(first);
  EXPECT_EQ(ran, 1) << "unless it waits for it";
  worker->Run([&] { ++ran; }, nullptr);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(ran, 1);
  GlWorker::EndDrawing();
  waitFor(2);
  EXPECT_EQ(ran, 2) << "once the frame is drawn";

  std::atomic<bool> started = false, release = false;
  const uint64_t slow = worker->Run(
      [&] {
        started = true;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++ran;
      },
      nullptr);
  for (int wait = 0; wait < 400 && !started; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (!started) {
    release = true;  // the work reads the test's variables whenever it starts
    worker->Finish(slow);
    FAIL() << "the worker never started the work";
  }
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    release = true;
  });
  GlWorker::BeginDrawing();
  EXPECT_EQ(ran, 3) << "the drawing waits for work on its way";
  GlWorker::EndDrawing();
  releaser.join();
  worker->Finish(slow);
}

TEST_F(GlWorkerTest, AnyDrawingOfTheMainThreadKeepsWorkApartAsAFramesDoesSuchAsACameraDrawnForAPhoto) {
  Register<DuringRender>();
  GlWorker* const worker = GlWorker::Get();
  ASSERT_NE(worker, nullptr);
  std::atomic<int> ran = 0;
  const auto waitFor = [&](int count) {
    for (int wait = 0; wait < 400 && ran < count; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  };

  {
    const View view(Graphics::ScreenTarget(), Mat4(1), Mat4(1));
    worker->Run([&] { ++ran; }, nullptr);
    { const GlWorker::Drawing inner; }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ran, 0) << "not while a view lives, whatever nests in it";
  }
  waitFor(1);
  EXPECT_EQ(ran, 1) << "once it is gone";

  // A photo draws a camera in the midst of the frame's logic, not in the frame's drawing.
  int duringRender = -1;
  camera->AddComponent<DuringRender>()->during = [&] {
    worker->Run([&] { ++ran; }, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    duringRender = ran;
  };
  camera->Render();
  EXPECT_EQ(duringRender, 1) << "not while the camera draws";
  waitFor(2);
  EXPECT_EQ(ran, 2);
}

TEST_F(GlWorkerTest, ARendererEnabledWhileThereIsAWorkerHasItsProgramsCompiledThereAndDrawsAsWithoutIt) {
  const std::string halved =
      "@color _Color 1 1 1 1\n@pass\n@fragment\nvoid main() { oColor = vec4(_Color.rgb * 0.5, 1.0); }\n";
  AddResource("shaders/Halved.shader", halved);
  AddResource("shaders/HalvedAhead.shader", halved);
  AddResource("shaders/Typo.shader", "@pass\n@fragment\nvoid main() { oColor = nonsense; }\n");
  const auto drawn = [&](Vec3 position, Color color, std::string_view shader) {
    Quad(position, color, shader);
    return Draw().Center();
  };
  GlWorker::RefuseSharedContexts(true);
  const Pixel compiledWhenDrawn = drawn({}, kPureGreen, "Halved");
  ASSERT_EQ(GlWorker::Get(), nullptr);
  GlWorker::RefuseSharedContexts(false);
  GlWorker::Stop();

  GlWorker* const worker = GlWorker::Get();
  ASSERT_NE(worker, nullptr);
  const uint64_t before = worker->Run([] {}, nullptr);
  // Nearer than the first, with a colour of its own, so that its uniforms are seen to be the program's.
  Quad({0, 0, -1}, kPureBlue, "HalvedAhead");
  const uint64_t after = worker->Run([] {}, nullptr);
  EXPECT_EQ(after, before + 2) << "the quad's pass is compiled on the worker";
  EXPECT_THAT(Draw().Center(), Near(Pixel{0, 0, compiledWhenDrawn.g, 255}, 1));

  // One that does not compile there is logged once, and draws nothing.
  Quad({0, 0, -2}, kPureRed, "Typo");
  Step();
  EXPECT_THAT(Draw().Center(), Near(Pixel{0, 0, compiledWhenDrawn.g, 255}, 1));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("0:3(")));
}

// Let go of without being destroyed, as an unused resource is unloaded, a shader deletes its programs: not one that the
// worker has yet to link into, which the driver would write after it was freed.
TEST_F(GlWorkerTest, AShaderLetGoOfWhileTheWorkerHasAProgramOfItsToLinkWaitsForThatLink) {
  GlWorker* const worker = GlWorker::Get();
  ASSERT_NE(worker, nullptr);
  std::atomic<bool> release = false;
  const uint64_t busy = worker->Run(
      [&] {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      },
      nullptr);
  auto shader = MakeAsset<Shader>("@pass\n@fragment\nvoid main() { oColor = vec4(1.0); }\n");
  shader->Prepare(0, "#define OPAQUE true\n");
  const uint64_t link = busy + 1;
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    release = true;
  });
  shader = nullptr;
  EXPECT_TRUE(worker->IsFinished(link)) << "the program went while the worker had it to link";
  release = true;
  releaser.join();
  // Nor was the driver given a program that had gone: its error would fail the worker's next read.
  const auto drawn = Drawn(Numbered(1));
  worker->Finish(Read(*worker, *drawn));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0], Numbered(1));
}

TEST_F(GlWorkerTest, WithoutASharedContextThereIsNoWorker) {
  GlWorker::Stop();
  GlWorker::RefuseSharedContexts(true);
  EXPECT_EQ(GlWorker::Get(), nullptr);
  GlWorker::RefuseSharedContexts(false);
  EXPECT_EQ(GlWorker::Get(), nullptr) << "a refusal holds for the context";
  GlWorker::Stop();
  EXPECT_NE(GlWorker::Get(), nullptr);
}

}  // namespace
}  // namespace quorva::test
