#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

#include "bench/support/ratio.h"
#include "bench/support/screen_pass/screen_pass.h"
#include "platform/audio/register_types.h"
#include "platform/base/screen.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/register_types.h"
#include "platform/scene/scene.h"
#include "platform/video/register_types.h"
#include "platform/video/video_player.h"
#include "samples/video/balloon_clip.h"
#include "tests/support/temp_folder.h"

namespace quorva::bench {
namespace {

using samples::BalloonClip;

/// The frame period of a clip at 30 frames a second: the time that the decoder has for each frame.
constexpr auto kPeriod = std::chrono::microseconds(33'333);

/// A quad that fills the view of a camera a metre in front of it.
Ref<SceneObject> ScreenQuad() {
  const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->GetTransform()->SetPosition({0, 0, -1});
  const float height = 2 * std::tan(camera->fieldOfView * 0.5f * kDegToRad);
  const Ref<SceneObject> quad = SceneObject::Create("Quad");
  quad->GetTransform()->SetLocalScale({height * Screen::kDefaultWidth / Screen::kDefaultHeight, height, 1});
  quad->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(Primitive::Quad));
  quad->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Unlit"));
  return quad;
}

/// Runs one frame a period, timing only the frame itself, so that the decoder runs at the clip's pace. The run's
/// figure is its median frame: the frames that the machine's other work stretched do not move it.
template <class Frame>
void RunAtThirtyHertz(benchmark::State& state, const Frame& frame) {
  for (int warmUp = 0; warmUp < 10; ++warmUp) frame();
  std::vector<double> seconds;
  seconds.reserve(static_cast<std::size_t>(state.max_iterations));
  auto next = std::chrono::steady_clock::now();
  for (auto _ : state) {
    state.PauseTiming();
    next += kPeriod;
    std::this_thread::sleep_until(next);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    frame();
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  SetMedianFigure(state, seconds);
}

/// The clip at screen size on the quad: each frame takes a new picture from the decoder.
void VideoFrame(benchmark::State& state) {
  RegisterRenderTypes();
  RegisterAudioTypes();
  RegisterVideoTypes();
  test::TempFolder folder;
  BalloonClip::Write(folder / "balloon.mp4");
  Time::SetFixedFrameTime(1.0f / BalloonClip::kFrameRate);
  Scene scene;
  const Ref<SceneObject> quad = ScreenQuad();
  const Ref<VideoPlayer> player = quad->AddComponent<VideoPlayer>();
  player->isLooping = true;
  player->url = (folder / "balloon.mp4").string();
  player->Play();
  RunAtThirtyHertz(state, [&] {
    scene.RunFrame();
    Graphics::Finish();
  });
  if (player->Frame() < 0) state.SkipWithError("The clip did not play");
}

/// The same frame with a still picture of that size, and one full-screen textured pass more.
void StillFrameAndAPass(benchmark::State& state) {
  RegisterRenderTypes();
  Time::SetFixedFrameTime(1.0f / BalloonClip::kFrameRate);
  Scene scene;
  const auto still = MakeAsset<Texture2D>(BalloonClip::Frame(0));
  ScreenQuad()->GetComponent<MeshRenderer>()->SharedMaterial()->SetMainTexture(still);
  const auto source = MakeAsset<Texture2D>(Image(Screen::kDefaultWidth, Screen::kDefaultHeight, {90, 140, 200, 255}));
  const auto target = MakeAsset<RenderTexture>(source->Width(), source->Height());
  RunAtThirtyHertz(state, [&] {
    scene.RunFrame();
    Graphics::Blit(source, target);
    Graphics::Finish();
  });
}

BENCHMARK(FullScreenPass)->UseRealTime()->Unit(benchmark::kMillisecond);
/// Three seconds of frames, three times: the fastest run counts.
void ShortRuns(benchmark::internal::Benchmark* runs) {
  runs->Iterations(90)->Repetitions(3)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(VideoFrame)->Apply(ShortRuns);
BENCHMARK(StillFrameAndAPass)->Apply(ShortRuns);

}  // namespace
}  // namespace quorva::bench

int main(int argc, char** argv) {
  return quorva::bench::RunAndCompare(argc, argv, {{"VideoFrame", "StillFrameAndAPass", 1}});
}
