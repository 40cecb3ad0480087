#include <benchmark/benchmark.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "app/player.h"
#include "app/scripted_host.h"
#include "bench/support/ratio.h"
#include "bench/support/screen_pass/screen_pass.h"
#include "packages/store/layout.h"
#include "platform/assets/bundle.h"
#include "platform/base/log.h"
#include "platform/host/host_calls.h"
#include "platform/media/video_reader.h"
#include "platform/render/graphics.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/zip.h"
#include "platform/volumetric/volumetric_capture.h"
#include "tests/support/temp_folder.h"

namespace quorva::app {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kPatienceSeconds = 120;
constexpr int kMostFrames = 600;  ///< 20 s at the content's rate.

/// A content of the sample menu and the product that holds it.
struct Content {
  const char* kind;
  const char* node;
  const char* product;
};

/// The content with the largest pictures (a 1080 x 1920 frame among them) and the performer, whose first frame is a
/// video's picture and mesh.
constexpr std::array kContents = {Content{"photo_frame", "trail-frm", "trail_frm"},
                                  Content{"performer", "dancer", "dancer"}};

double Since(Clock::time_point start, Clock::time_point end = Clock::now()) {
  return std::chrono::duration<double>(end - start).count();
}

Json MenuNode(const char* id) {
  const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
  for (const Json& node : menu["NodeDataset"].AsArray()) {
    if (node["id"] == Json(id)) return node;
  }
  Fail("the sample menu has no node \"{}\"", id);
}

/// A player whose host is this program, with one content's package installed and nothing entered yet.
class Visit final {
 public:
  explicit Visit(const Content& content) : node_(MenuNode(content.node).Dump()) {
    host_.StartPlayer(player_, "en", kPatienceSeconds);
    Ask("ContentQELDownload", node_, "OnQELDownloadSuccess");
  }

  /// What entering takes, from `ContentNodeSelect` to the first frame that draws the content: its longest frame and
  /// the whole wall time. Frames start on ticks at the content's rate, as a phone's do, and each is waited for until
  /// drawn. The host selects the node's event as soon as the content is entered, as the host application does. The
  /// content is shown in the frame after the one in which the player answered that event: it answers once the content
  /// is ready. Between frames the bench waits as the player's own loop does (`Player::WaitForFrame`), which takes work
  /// that a task waits for as it finishes. The entry starts with the renderer idle: the download's frames ran back to
  /// back, and the last of them, still being drawn, would otherwise be counted in the entry's first frame.
  struct Entry {
    double longest;  ///< The longest frame, in seconds.
    double wall;     ///< From the selection to the end of the frame that shows the content, in seconds.
    int frames;      ///< From the one that takes the selection to the one that shows the content, both counted.
  };
  Entry Enter() {
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kScriptedFrameTime));
    Graphics::Finish();
    const Clock::time_point begin = Clock::now();
    CallFromHost(kBridgeObject, "ContentNodeSelect", node_);
    Clock::time_point next = begin;
    double longest = 0;
    bool selected = false;
    bool answered = false;
    for (int frame = 0; frame < kMostFrames; ++frame) {
      player_.WaitForFrame(next);
      const Clock::time_point start = Clock::now();
      player_.RunFrame();
      Graphics::Finish();
      const Clock::time_point end = Clock::now();
      longest = std::max(longest, Since(start, end));
      // Drawn after the answer, the frame shows the content ready.
      if (answered) return {longest, Since(begin, end), frame + 1};
      answered = answered_ > 0;
      if (!selected && entered_ > 0) {
        CallFromHost(kBridgeObject, "ContentNodeEventSelect", node_);
        selected = true;
      }
      next = start + period;
      while (next < Clock::now()) next += period;
    }
    Fail("the content was not shown within {} frames", kMostFrames);
  }

 private:
  void Ask(const std::string& call, const std::string& argument, const std::string& answer) {
    host_.ForgetCallbacks();
    CallFromHost(kBridgeObject, call, argument);
    host_.Await(player_, answer, kPatienceSeconds);
  }

  const test::TempFolder data_;
  const std::string node_;
  std::atomic<int> entered_ = 0;
  std::atomic<int> answered_ = 0;
  ScriptedHost host_{[this](const OutgoingCall& call) {
    if (call.method == "OnContentEnterStreamComplete") ++entered_;
    if (call.method == "OnNodeEventSuccess") ++answered_;
  }};
  Player player_{{.host = HostKind::Console, .headless = true, .data = data_.Path(), .frameTime = kScriptedFrameTime}};
};

/// The longest frame from `ContentNodeSelect` to the content shown.
void EnterFrame(benchmark::State& state, const Content& content) {
  for (auto _ : state) {
    Visit visit(content);
    state.SetIterationTime(visit.Enter().longest);
  }
}

/// The wall time from `ContentNodeSelect` to the first frame that shows the content, and how many frames that took.
void TimeToContent(benchmark::State& state, const Content& content) {
  for (auto _ : state) {
    Visit visit(content);
    const Visit::Entry entry = visit.Enter();
    state.SetIterationTime(entry.wall);
    state.counters["frames"] = entry.frames;
  }
}

/// Runs each job once, on as many threads as this process may use.
void OnAllProcessors(std::vector<std::function<void()>>& jobs) {
  cpu_set_t processors;
  const int count = sched_getaffinity(0, sizeof processors, &processors) == 0 ? CPU_COUNT(&processors) : 1;
  std::atomic<std::size_t> taken = 0;
  std::vector<std::jthread> threads;
  for (int i = 0; i < count; ++i) {
    threads.emplace_back([&] {
      for (std::size_t job = taken++; job < jobs.size(); job = taken++) jobs[job]();
    });
  }
}

/// A volumetric capture read as the player reads a local one, and its first frame's decoder.
struct OpenedCapture {
  std::shared_ptr<const volumetric::CaptureFile> file;
  std::unique_ptr<volumetric::FrameDecoder> frames;
};

/// The captures that the floor has opened, let go of after its time is taken: a capture's sound goes on decoding on a
/// thread of its own and its texture track's decoder decodes ahead, which the content's first frame does not wait for
/// either.
class KeptCaptures final {
 public:
  void Keep(OpenedCapture capture) {
    const std::lock_guard lock(mutex_);
    captures_.push_back(std::move(capture));
  }

 private:
  std::mutex mutex_;
  std::vector<OpenedCapture> captures_;
};

/// A volumetric capture read as the player reads a local one, checked, and its first frame decoded: the mesh and the
/// picture that the performer's first frame shows. None for a video that is no capture.
std::optional<OpenedCapture> FirstVolumetricFrame(const fs::path& file) {
  OpenedCapture capture;
  try {
    capture.file = std::make_shared<const volumetric::CaptureFile>(ReadSharedFile(file), true);
  } catch (const volumetric::FormatError& error) {
    if (error.kind == volumetric::FormatError::Kind::NotOurs) return std::nullopt;
    throw;
  }
  capture.frames = std::make_unique<volumetric::FrameDecoder>(capture.file);
  volumetric::DecodedFrame frame;
  if (!capture.frames->Next(frame, true)) Fail("the capture {} has no frame", file.string());
  benchmark::DoNotOptimize(frame.texels);
  return capture;
}

/// The floor: the installed package's files read and decoded with the player's own decoders, every file of every
/// bundle a job of its own, each video's first picture, and each volumetric capture checked with its first frame (its
/// mesh and its picture), on all processors.
void ReadAndDecode(benchmark::State& state, const Content& content) {
  const Visit installed(content);
  const fs::path folder = packages::InstalledPackagesPath() / content.product;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  if (files.empty()) state.SkipWithError("the package has no files");
  for (auto _ : state) {
    KeptCaptures captures;
    std::vector<Shared<Bundle>> bundles;
    std::vector<std::function<void()>> jobs;
    for (const fs::path& file : files) {
      if (file.extension() == ".vop") {
        const Shared<Bundle> bundle = Bundle::Open(file);
        bundles.push_back(bundle);
        const ZipReader archive(file);
        for (const std::string& name : archive.Names()) jobs.push_back([bundle, name] { bundle->DecodeAhead({name}); });
      } else if (file.extension() == ".mp4") {
        jobs.push_back([file, &captures] {
          if (std::optional<OpenedCapture> capture = FirstVolumetricFrame(file)) {
            captures.Keep(std::move(*capture));
            return;
          }
          VideoReader video(ReadFile(file));
          if (video.NextFrame()) benchmark::DoNotOptimize(video.FrameImage());
        });
      } else {
        jobs.push_back([file] { benchmark::DoNotOptimize(ReadFile(file)); });
      }
    }
    const Clock::time_point start = Clock::now();
    OnAllProcessors(jobs);
    state.SetIterationTime(Since(start));
    for (const Shared<Bundle>& bundle : bundles) bundle->Unload(true);
  }
  state.counters["files"] = static_cast<double>(files.size());
}

}  // namespace
}  // namespace quorva::app

int main(int argc, char** argv) {
  using namespace quorva;
  SetConsoleLogLevel(LogLevel::Warning);  // as the player keeps it: no sink formats info lines
  benchmark::RegisterBenchmark("FullScreenPass", bench::FullScreenPass)->UseRealTime()->Repetitions(3);
  std::vector<bench::Ratio> ratios;
  for (const app::Content& content : app::kContents) {
    const std::string frame = fmt::format("EnterFrame/{}", content.kind);
    const std::string toContent = fmt::format("TimeToContent/{}", content.kind);
    const std::string floor = fmt::format("ReadAndDecode/{}", content.kind);
    using Measure = void (*)(benchmark::State&, const app::Content&);
    for (const auto& [name, measure] : {std::pair<std::string, Measure>{frame, app::EnterFrame},
                                        {toContent, app::TimeToContent},
                                        {floor, app::ReadAndDecode}}) {
      benchmark::RegisterBenchmark(name.c_str(), measure, content)
          ->UseManualTime()
          ->Iterations(1)
          ->Repetitions(3)
          ->Unit(benchmark::kMillisecond);
    }
    ratios.push_back({frame, "FullScreenPass", 3});
    ratios.push_back({toContent, floor, 1.5});
  }
  return bench::RunAndCompare(argc, argv, ratios);
}
