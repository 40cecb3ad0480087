#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/options.h"
#include "app/tour.h"
#include "bench/support/ratio.h"
#include "bench/support/screen_pass/screen_pass.h"
#include "platform/base/clock.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/render/graphics.h"
#include "platform/storage/folders.h"
#include "shell/bridge/trail_host.h"
#include "tests/support/temp_folder.h"

namespace quorva::app {
namespace {

/// One node of each kind of content in the sample menu, and what a user does to get it going.
struct Content {
  const char* kind;
  const char* node;
  bool placed = false;             ///< An animal, which lands on the floor first.
  const char* tutorial = nullptr;  ///< A game, which waits for the host to close its tutorial.
  float settle = 2;                ///< Seconds before the measure: past loading, warm-ups and first answers.
};

constexpr std::array kContents = {
    Content{"pets", "puppy", true},
    Content{"zoo", "elephant", true},
    Content{"face_objects", "party"},
    Content{"face_video", "astronaut"},
    Content{"stickers", "stickers"},
    Content{"previous_life", "previous-life"},
    Content{"mask_sequence", "animal-masks"},
    Content{"aquarium", "aquarium"},
    Content{"masks", "fox-mask"},
    Content{"performers", "dancer"},
    Content{"house", "dancer-house"},
    Content{"giant_animal", "giant-cat"},
    Content{"playback", "playback"},
    Content{"positioning", "zuvuzo", false, nullptr, 3},
    Content{"palace_map", "palace"},
    Content{"trail_hub", "trail"},
    Content{"trail_narration", "trail-nar"},
    Content{"trail_video", "trail-vid"},
    Content{"trail_animals", "trail-ani"},
    Content{"trail_helicopter", "trail-hel"},
    Content{"trail_frame", "trail-frm"},
    Content{"trail_selfie", "trail-sef"},
    Content{"shooter_game", "trail-ufo", false, "FNW-UFO", 3},
    Content{"dog_game", "trail-dog", false, "FNW-DOG", 3},
};

/// A player in which the user has entered one content.
struct Visit {
  explicit Visit(const Content& content) {
    if (content.placed) {
      tour.Place(content.node);
    } else {
      tour.Choose(content.node);
    }
    if (content.tutorial) shell::TrailHost::CloseTutorial(content.tutorial);
    tour.Linger(content.settle);
  }

  const test::TempFolder data;
  Tour tour{{.headless = true, .data = data.Path(), .seed = 1}};
};

/// The visit that the benchmarks measure, and its content. It ends before `main` returns: the player leans on the
/// platform's own statics, which go at exit.
const Content* current = nullptr;
std::unique_ptr<Visit> visit;

/// The frame and the logic of one content are measured on the same visit, one after the other. Null, with the
/// benchmark skipped, where the content cannot be entered.
Visit* Visiting(benchmark::State& state, const Content& content) {
  if (current != &content) {
    visit.reset();
    current = &content;
    try {
      visit = std::make_unique<Visit>(content);
    } catch (...) {
      state.SkipWithError(CurrentErrorText().c_str());
    }
  } else if (!visit) {
    state.SkipWithError("the content could not be entered");
  }
  return visit.get();
}

/// The reference, measured again before each content: the machine's load changes over a run of several minutes,
/// and a content's ratio is to the pass measured beside it. The pass draws in a scene of its own, so the player of
/// the content before goes first.
void PassBeside(benchmark::State& state) {
  visit.reset();
  current = nullptr;
  bench::FullScreenPass(state);
}

/// One frame of the whole player through the capture rig at 720 x 1280, the drawing waited for.
void RunFrame(Visit& visit) {
  visit.tour.RunFrame();
  Graphics::Finish();
}

/// Frames run back to back, each moving the clock by the fixed frame time: a second of content takes as long as its
/// frames do, so this measures how fast the decoders make pictures as much as the frame itself.
void BackToBack(benchmark::State& state, Visit& visit) {
  for (auto _ : state) RunFrame(visit);
}

/// Frames as a device runs them: each starts on a tick of wall time at the content's rate, one fixed frame time
/// after the one before (or on the first tick after it, for a frame that ran past it), so that the decoders'
/// workers have between frames the time they have in use. Between frames it waits as the player's own loop does
/// (`Player::WaitForFrame`), which takes work that a task waits for as it finishes. What counts is each frame's own
/// time, from its start to its end; the idle time before the next tick does not. The frames before the measure let the
/// decoders' queues fill as they do in use. Beside the time, the longest frame; the processor time beside it is the
/// main thread's own.
///
/// With `drawing`, a frame ends when the renderer has drawn it. Without, it ends when the player hands its work to
/// the renderer, as it does on a phone, whose GPU then works beside the next frame's logic; the renderer finishes in
/// the idle time, and what that took is given as `renderer_ms`.
void Paced(benchmark::State& state, Visit& visit, bool drawing) {
  using Clock = std::chrono::steady_clock;
  constexpr int kLeadFrames = 10;
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(Time::FixedFrameTime().value_or(kScriptedFrameTime)));
  auto next = Clock::now();
  double renderer = 0;
  const auto frame = [&] {
    visit.tour.WaitForFrame(next);
    const auto start = Clock::now();
    visit.tour.RunFrame();
    if (drawing) Graphics::Finish();
    const auto end = Clock::now();
    if (!drawing) {
      Graphics::Finish();
      renderer += std::chrono::duration<double>(Clock::now() - end).count();
    }
    next = start + period;
    while (next < Clock::now()) next += period;
    return std::chrono::duration<double>(end - start).count();
  };
  for (int i = 0; i < kLeadFrames; ++i) frame();
  double longest = 0;
  renderer = 0;
  for (auto _ : state) {
    const double seconds = frame();
    state.SetIterationTime(seconds);
    longest = std::max(longest, seconds);
  }
  state.counters["longest_ms"] = longest * 1e3;
  if (!drawing) state.counters["renderer_ms"] = renderer * 1e3 / static_cast<double>(state.iterations());
}

void PacedFrames(benchmark::State& state, Visit& visit) { Paced(state, visit, true); }
void PacedLogic(benchmark::State& state, Visit& visit) { Paced(state, visit, false); }

using Measure = void (*)(benchmark::State&, Visit&);

/// The whole player with that content, through the capture rig at 720 x 1280.
void Frame(benchmark::State& state, const Content& content, Measure measure) {
  Visit* visit = Visiting(state, content);
  if (!visit) return;
  measure(state, *visit);
}

/// The same frames with nothing drawn: the content's behaviours and the player's own work around them.
void Logic(benchmark::State& state, const Content& content, Measure measure) {
  Visit* visit = Visiting(state, content);
  if (!visit) return;
  Graphics::SetDrawsFrames(false);
  measure(state, *visit);
  Graphics::SetDrawsFrames(true);
}

/// A tour of every content, each entered, photographed and left in turn, in a child process of its own: its peak
/// resident memory is the tour's. A child's peak counts from its parent's size, so this runs first.
void ReportTourMemory() {
  const pid_t child = fork();
  if (child < 0) Fail("cannot start the tour");
  if (child == 0) {
    // A content that cannot be entered is named, left, and the tour goes on.
    int failures = 0;
    try {
      const test::TempFolder data;
      Tour tour({.headless = true, .data = data.Path(), .seed = 1});
      for (const Content& content : kContents) {
        try {
          content.placed ? tour.Place(content.node) : tour.Choose(content.node);
          if (content.tutorial) shell::TrailHost::CloseTutorial(content.tutorial);
          tour.Linger(content.settle);
          tour.TakePhoto();
        } catch (...) {
          fmt::print(stderr, "The tour could not go through {}: {}\n", content.kind, CurrentErrorText());
          ++failures;
        }
        tour.Leave();
      }
    } catch (...) {
      fmt::print(stderr, "The tour failed: {}\n", CurrentErrorText());
      ++failures;
    }
    std::fflush(nullptr);
    _exit(failures == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);
  constexpr long kLimitMB = 200;
  const long peakMB = children.ru_maxrss / 1024;
  fmt::print("Peak memory of a tour of every content = {} MB (limit {}){}{}\n", peakMB, kLimitMB,
             peakMB > kLimitMB ? "  OVER" : "", WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "  FAILED");
}

}  // namespace
}  // namespace quorva::app

int main(int argc, char** argv) {
  using namespace quorva;
  // The log as the player keeps it unless asked to say more: warnings and errors. A sink that threw every text away
  // would have each content's info lines put together in every frame for no one, which the player does not do.
  SetConsoleLogLevel(LogLevel::Warning);
  if (!std::getenv("QUORVA_NO_TOUR")) app::ReportTourMemory();

  // The limits hold for frames at the content's rate; frames back to back are printed beside them.
  std::vector<bench::Ratio> ratios;
  for (const app::Content& content : app::kContents) {
    const std::string frame = fmt::format("Frame/{}", content.kind), logic = fmt::format("Logic/{}", content.kind);
    const std::string frameBackToBack = frame + "/back_to_back", logicBackToBack = logic + "/back_to_back";
    const std::string pass = fmt::format("FullScreenPass/{}", content.kind);
    benchmark::RegisterBenchmark(pass.c_str(), app::PassBeside)->UseRealTime()->Repetitions(3);
    benchmark::RegisterBenchmark(frameBackToBack.c_str(), app::Frame, content, app::BackToBack)
        ->UseRealTime()
        ->Iterations(100)
        ->Repetitions(3);
    benchmark::RegisterBenchmark(frame.c_str(), app::Frame, content, app::PacedFrames)
        ->UseManualTime()
        ->Iterations(60)
        ->Repetitions(2);
    benchmark::RegisterBenchmark(logicBackToBack.c_str(), app::Logic, content, app::BackToBack)
        ->UseRealTime()
        ->Iterations(300)
        ->Repetitions(2);
    benchmark::RegisterBenchmark(logic.c_str(), app::Logic, content, app::PacedLogic)
        ->UseManualTime()
        ->Iterations(60)
        ->Repetitions(2);
    ratios.push_back({frame, pass, 6, frameBackToBack, "back to back"});
    ratios.push_back({logic, pass, 0.3, logicBackToBack, "back to back"});
  }
  const int status = bench::RunAndCompare(argc, argv, ratios);
  app::visit.reset();
  return status;
}
