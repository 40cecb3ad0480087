#include <benchmark/benchmark.h>

#include "bench/support/ratio.h"
#include "bench/support/screen_pass/screen_pass.h"
#include "platform/render/graphics.h"
#include "simulator/phone.h"
#include "tests/simulator/puppy_scene/puppy_scene.h"

namespace quorva::bench {
namespace {

void RunPuppyScene(benchmark::State& state, std::string_view device) {
  test::TempFolder folder;
  Time::SetFixedFrameTime(1.0f / 30);
  Scene scene;
  test::LoadPuppyScene(folder);
  simulator::Phone::Get().Change(Json::Parse(device));
  const auto frame = [&] {
    scene.RunFrame();
    Graphics::Finish();
  };
  for (int warmUp = 0; warmUp < 10; ++warmUp) frame();
  for (auto _ : state) frame();
}

/// A whole frame: tracking, the camera's picture, the animated puppy and two captions.
void PuppyInRoom(benchmark::State& state) { RunPuppyScene(state, "{}"); }

/// The same while the phone moves, so that the simulator draws its room in every frame.
void PuppyInRoomWalking(benchmark::State& state) {
  RunPuppyScene(
      state,
      R"({"camera": {"loop": true, "path": [{"time": 2, "position": [0.3, 1.2, 0], "rotation": [38, -10, 0]}]}})");
}

BENCHMARK(FullScreenPass)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PuppyInRoom)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PuppyInRoomWalking)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorva::bench

int main(int argc, char** argv) {
  return quorva::bench::RunAndCompare(argc, argv, {{"PuppyInRoom", "FullScreenPass", 6}});
}
