#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <regex>
#include <string_view>

#include "app/tour.h"
#include "bench/support/ratio.h"
#include "bench/support/screen_pass/screen_pass.h"
#include "platform/base/log.h"
#include "platform/render/graphics.h"
#include "platform/storage/folders.h"
#include "tests/support/console/console_player.h"

namespace quorva::app {
namespace {

using bench::FullScreenPass;

/// The whole player, with the pet standing in the room.
void PetFrame(benchmark::State& state, bool drawn) {
  const test::TempFolder data;
  Tour tour({.headless = true, .data = data.Path(), .seed = 1});
  tour.Place("puppy");
  Graphics::SetDrawsFrames(drawn);
  for (auto _ : state) {
    tour.RunFrame();
    Graphics::Finish();
  }
  Graphics::SetDrawsFrames(true);
}

/// The whole player with the fox mask on the tracked face: the engine, the retarget, the expression events, the
/// skinned mask, the particles and the camera's image pass with its material, through the capture rig.
void MaskFrame(benchmark::State& state) {
  const test::TempFolder data;
  Tour tour({.headless = true, .data = data.Path(), .seed = 1});
  tour.Choose("fox-mask");
  tour.Linger(1.5f);  // Past the engine's warm-up, into the fitting.
  for (auto _ : state) {
    tour.RunFrame();
    Graphics::Finish();
  }
}

/// The whole player with the site's content localised over the room: its loop, the sample server's answers, the
/// anchor and minimap, with their log lines.
void SiteFrame(benchmark::State& state) {
  const test::TempFolder data;
  Tour tour({.headless = true, .data = data.Path(), .seed = 1});
  tour.Choose("zuvuzo");
  tour.Linger(3);  // Past the first answers.
  Graphics::SetDrawsFrames(false);
  for (auto _ : state) {
    tour.RunFrame();
    Graphics::Finish();
  }
  Graphics::SetDrawsFrames(true);
}

/// Times `start` alone: the process that it returns ends afterwards.
void TimeStart(benchmark::State& state, auto start) {
  for (auto _ : state) {
    const auto before = std::chrono::steady_clock::now();
    const auto running = start();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
  }
}

void StartToBaseStream(benchmark::State& state) {
  TimeStart(state, [] {
    auto player = std::make_unique<test::ConsolePlayer>();
    player->Wait("OnUnityIsReady");
    player->Call("UnityBaseStreamStart", "develop");
    player->Wait("OnBaseStreamComplete");
    return player;
  });
}

void StartToTriangle(benchmark::State& state) {
  TimeStart(state, [] {
    auto program =
        std::make_unique<test::Process>(std::vector<std::string>{InstallationPath() / "benchmarks/bare_triangle"});
    if (!program->ReadLine()) Fail("the bare program drew nothing");
    return program;
  });
}

/// The name by which a filter chooses the tour's memory, which is measured apart from the benchmarks.
constexpr std::string_view kTourMemory = "TourMemory";

/// Whether the run's filter, a regular expression as the benchmarks' own, takes the tour's memory too; a leading "-"
/// leaves out what it matches. A run without a filter takes everything.
bool Chosen(std::string_view name, int argc, char** argv) {
  constexpr std::string_view kFilter = "--benchmark_filter=";
  std::string filter;
  for (int i = 1; i < argc; ++i) {
    if (const std::string_view argument = argv[i]; argument.starts_with(kFilter))
      filter = argument.substr(kFilter.size());
  }
  if (filter.empty() || filter == "all") return true;
  const bool negative = filter.front() == '-';
  const bool matches = std::regex_search(name.begin(), name.end(), std::regex(filter.substr(negative ? 1 : 0)));
  return matches != negative;
}

void ReportTourMemory() {
  const test::TempFolder data;
  if (test::Process({test::PlayerProgram(), "--headless", "--data", data.Path()}).Finish() != 0)
    Fail("the tour failed");
  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);
  fmt::print("Peak memory of the tour = {} MB (limit 400)\n", children.ru_maxrss / 1024);
}

BENCHMARK(FullScreenPass)->UseRealTime()->Repetitions(3);
BENCHMARK_CAPTURE(PetFrame, drawn, true)->UseRealTime()->Iterations(300)->Repetitions(3);
BENCHMARK_CAPTURE(PetFrame, logic, false)->UseRealTime()->Iterations(3000);
BENCHMARK(MaskFrame)->UseRealTime()->Iterations(300)->Repetitions(3);
BENCHMARK(SiteFrame)->UseRealTime()->Iterations(3000);
BENCHMARK(StartToBaseStream)->UseManualTime()->Iterations(5)->Repetitions(3);
BENCHMARK(StartToTriangle)->UseManualTime()->Iterations(5)->Repetitions(3);

}  // namespace
}  // namespace quorva::app

int main(int argc, char** argv) {
  // The log as the player keeps it unless asked to say more: a sink, even one that drops every text, would have every
  // info line put together in the measured frames, which the player does not do.
  quorva::SetConsoleLogLevel(quorva::LogLevel::Warning);
  // First, while this process is small: a child's peak counts from its parent's size.
  if (quorva::app::Chosen(quorva::app::kTourMemory, argc, argv)) quorva::app::ReportTourMemory();
  return quorva::bench::RunAndCompare(argc, argv,
                                      {{"PetFrame/drawn", "FullScreenPass", 6},
                                       {"PetFrame/logic", "FullScreenPass", 0.3},
                                       {"MaskFrame", "FullScreenPass", 6},
                                       {"SiteFrame", "FullScreenPass", 0.3},
                                       {"StartToBaseStream", "StartToTriangle", 1.5}});
}
