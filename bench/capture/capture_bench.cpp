#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/support/ratio.h"
#include "bench/support/screen_pass/screen_pass.h"
#include "capture/announce.h"
#include "capture/register_types.h"
#include "capture/rig/photographing_manager.h"
#include "core/capture/photography_config.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/render/gl_worker.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"
#include "platform/storage/folders.h"
#include "simulator/phone.h"
#include "tests/simulator/puppy_scene/puppy_scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace quorva::bench {
namespace {

using capture::Announce;
using core::C_Photography;

constexpr int kFramesPerSecond = 30;
using Clock = std::chrono::steady_clock;
constexpr std::chrono::duration<double> kFrameTime(1.0 / kFramesPerSecond);

constexpr const char* kStill = "{}";
/// The simulator then draws its room in every frame, and the encoder finds no pixel at rest.
constexpr const char* kWalking =
    R"({"camera": {"loop": true, "path": [{"time": 2, "position": [0.3, 1.2, 0], "rotation": [38, -10, 0]}]}})";

/// The puppy in the simulated room, seen through the shipped rig at 720 x 1280.
class RigScene final {
 public:
  explicit RigScene(const char* device) {
    Time::Reset();
    Time::SetFixedFrameTime(1.0f / kFramesPerSecond);
    SetPersistentDataPath(folder_.Path());
    capture::RegisterTypes();
    Instantiate(Resources::Require<Template>("core/bus"));
    Instantiate(Resources::Require<Template>("capture/photographing_rig"));
    test::LoadPuppyScene(folder_);
    simulator::Phone::Get().Change(Json::Parse(device));
    core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_ARCamera::Cb_ARCameraChangeEnd, Camera::Main(),
                                                          MakeShared<core::PhotographyConfig>(), true);
    RunSeconds(1);
  }

  void RunFrame() {
    scene_.RunFrame();
    Graphics::Finish();
  }

  void RunSeconds(int seconds) {
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) RunFrame();
  }

  /// As the player runs it: a frame, then a rest until the next is due, in which the work that a frame hands to other
  /// threads goes on. Gives the time of the frame itself.
  std::chrono::duration<double> RunFrameInTime(benchmark::State* measured = nullptr) {
    const Clock::time_point start = Clock::now();
    RunFrame();
    const Clock::time_point end = Clock::now();
    if (measured) measured->PauseTiming();
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(kFrameTime));
    if (measured) measured->ResumeTiming();
    return end - start;
  }

  void RunSecondsInTime(int seconds) {
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) RunFrameInTime();
  }

 private:
  test::LogCapture silence_;
  test::TempFolder folder_;
  Scene scene_;
};

double ResidentMegabytes() {
  long total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return static_cast<double>(resident * getpagesize()) / 1e6;
}

void ExpectRecording(benchmark::State& state) {
  if (!capture::PhotographingManager::Instance->isRecording()) state.SkipWithError("the recording has ended");
}

/// Times each frame of a loop that keeps the scene's 30 Hz, and gives the run's median frame as its figure: the
/// frames that the machine's other work stretched do not move it.
void MeasureFrames(benchmark::State& state, RigScene& scene) {
  std::vector<double> seconds;
  seconds.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) seconds.push_back(scene.RunFrameInTime(&state).count());
  SetMedianFigure(state, seconds);
}

/// Measures the same second of the scene as a recording does, after the same warm-up.
void RigFrame(benchmark::State& state, const char* device) {
  RigScene scene(device);
  scene.RunSecondsInTime(1);
  MeasureFrames(state, scene);
}

/// No frame is dropped, so an encoder that cannot keep up shows here.
void RecordingFrame(benchmark::State& state, const char* device) {
  RigScene scene(device);
  Announce(C_Photography::Req_StartRecording);
  scene.RunSecondsInTime(1);
  MeasureFrames(state, scene);
  ExpectRecording(state);
}

/// The same with the frames read back on the main thread, as where the driver shares no context with a GL worker.
void RecordingFrameOnTheMainThread(benchmark::State& state, const char* device) {
  GlWorker::RefuseSharedContexts(true);
  GlWorker::Stop();
  RecordingFrame(state, device);
  GlWorker::RefuseSharedContexts(false);
  GlWorker::Stop();
}

/// The longest recording there is. The two figures should be about equal.
void MinuteOfRecording(benchmark::State& state) {
  RigScene scene(kWalking);
  Announce(C_Photography::Req_ChangeVideoQuality, "High");
  Announce(C_Photography::Req_StartRecording);
  scene.RunSeconds(5);
  const double early = ResidentMegabytes();
  for (auto _ : state) scene.RunSeconds(55);
  ExpectRecording(state);
  state.counters = {{"MB_at_5s", early}, {"MB_at_60s", ResidentMegabytes()}};
}

/// Few enough frames to stay within a recording's 20 s. The runs of all six take turns in a random order, so that a
/// change in the machine's load falls on each alike.
void ShortRuns(benchmark::internal::Benchmark* runs) {
  runs->Iterations(150)->Repetitions(5)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(FullScreenPass)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RigFrame, still, kStill)->Apply(ShortRuns);
BENCHMARK_CAPTURE(RecordingFrame, still, kStill)->Apply(ShortRuns);
BENCHMARK_CAPTURE(RigFrame, walking, kWalking)->Apply(ShortRuns);
BENCHMARK_CAPTURE(RecordingFrame, walking, kWalking)->Apply(ShortRuns);
BENCHMARK_CAPTURE(RecordingFrameOnTheMainThread, still, kStill)->Apply(ShortRuns);
BENCHMARK_CAPTURE(RecordingFrameOnTheMainThread, walking, kWalking)->Apply(ShortRuns);
BENCHMARK(MinuteOfRecording)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quorva::bench

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  if (std::ranges::none_of(
          args, [](std::string_view arg) { return arg.find("random_interleaving") != std::string_view::npos; })) {
    args.insert(args.begin() + 1, interleaving.data());
  }
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  return quorva::bench::RunAndCompare(count, args.data(),
                                      {{"RigFrame/still", "FullScreenPass", 10},
                                       {"RecordingFrame/still", "RigFrame/still", 1.1},
                                       {"RecordingFrame/walking", "RigFrame/walking", 1.1}});
}
