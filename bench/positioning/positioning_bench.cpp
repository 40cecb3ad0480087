#include <benchmark/benchmark.h>
#include <grpcpp/grpcpp.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/player.h"
#include "app/scripted_host.h"
#include "bench/support/ratio.h"
#include "platform/base/clock.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/host/host_calls.h"
#include "platform/media/image.h"
#include "platform/reflect/json.h"
#include "platform/render/graphics.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "positioning/protocol/vpresult.grpc.pb.h"
#include "tests/support/console/process.h"
#include "tests/support/temp_folder.h"

namespace quorva::app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kPatienceSeconds = 120;
constexpr int kMostFrames = 1200;  ///< 20 s at the player's rate.
/// The player's rate when nothing has set one.
constexpr int kDefaultFrameRate = 60;

double Since(Clock::time_point start, Clock::time_point end = Clock::now()) {
  return std::chrono::duration<double>(end - start).count();
}

/// The sample positioning server in a process of its own, answering on loopback.
class ServerProcess final {
 public:
  ServerProcess() : process_({(InstallationPath() / "samples/positioning/main/positioning_server").string()}) {
    const std::optional<std::string> line = process_.ReadLine();
    if (!line) Fail("the positioning server did not start: {}", process_.ErrorOutput());
    address_ = *line;
  }

  /// Such as "127.0.0.1:40123".
  const std::string& Address() const { return address_; }

 private:
  test::Process process_;
  std::string address_;
};

ServerProcess& Server() {
  static ServerProcess server;
  return server;
}

/// When the log lines that mark the steps of positioning were written, by the clock of the main thread, which
/// writes them.
class Stamps final {
 public:
  Stamps() {
    previous_ = SetLogSink([this](LogLevel, std::string_view text) { Note(text); });
  }
  ~Stamps() { SetLogSink(std::move(previous_)); }

  std::optional<Clock::time_point> started;     ///< The content's first frame: its client and channel are made.
  std::optional<Clock::time_point> firstCycle;  ///< The loop's first cycle, after its wait.
  std::optional<Clock::time_point> answered;    ///< The first pose answer, taken by the content.
  std::atomic<bool> hasAnswer = false;

 private:
  void Note(std::string_view text) {
    const Clock::time_point now = Clock::now();
    const std::lock_guard lock(mutex_);
    if (!started && text.starts_with("[tessik_sample] VPSTest Start() : ")) started = now;
    if (!firstCycle && text.starts_with(">> mJWTcounter : ")) firstCycle = now;
    if (!answered && text.starts_with(">> OnProcessDone : ")) {
      answered = now;
      hasAnswer = true;
    }
  }

  std::mutex mutex_;
  LogSink previous_;
};

Json MenuNode(const char* id) {
  const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
  for (const Json& node : menu["NodeDataset"].AsArray()) {
    if (node["id"] == Json(id)) return node;
  }
  Fail("the sample menu has no node \"{}\"", id);
}

/// A player whose host is this program, pointed at the server of the other process, with the site's package
/// installed and nothing entered yet.
class Visit final {
 public:
  Visit() : node_(MenuNode("zuvuzo").Dump()) {
    host_.StartPlayer(player_, "en", kPatienceSeconds);
    host_.ForgetCallbacks();
    CallFromHost(kBridgeObject, "ContentQELDownload", node_);
    host_.Await(player_, "OnQELDownloadSuccess", kPatienceSeconds);
  }

  /// Enters the content as the host application does and runs frames as the player's own loop does, each started
  /// a frame time at the target rate after the one before, or at once after one that ran longer, with the frame clock
  /// measured and the wait between frames the player's, until the first pose answer.
  struct Answer {
    double fromFirstCycle;  ///< From the loop's first cycle, after the wait that its design fixes, to the answer.
    double whole;           ///< From the content's first frame to the answer.
  };
  Answer FirstAnswer() {
    const Stamps stamps;
    CallFromHost(kBridgeObject, "ContentNodeSelect", node_);
    bool selected = false;
    for (int frame = 0; frame < kMostFrames && !stamps.hasAnswer; ++frame) {
      const Clock::time_point start = Clock::now();
      player_.RunFrame();
      Graphics::Finish();
      if (!selected && entered_ > 0) {
        CallFromHost(kBridgeObject, "ContentNodeEventSelect", node_);
        selected = true;
      }
      const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kDefaultFrameRate;
      player_.WaitForFrame(start +
                           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate)));
    }
    if (!stamps.hasAnswer || !stamps.started || !stamps.firstCycle) {
      Fail("the content had no pose answer within {} frames", kMostFrames);
    }
    return {Since(*stamps.firstCycle, *stamps.answered), Since(*stamps.started, *stamps.answered)};
  }

 private:
  const test::TempFolder data_;
  const std::string node_;
  std::atomic<int> entered_ = 0;
  ScriptedHost host_{[this](const OutgoingCall& call) {
    if (call.method == "OnContentEnterStreamComplete") ++entered_;
  }};
  Player player_{
      {.host = HostKind::Console, .headless = true, .data = data_.Path(), .positioning = Server().Address()}};
};

/// From the loop's first cycle, which its design starts on the first frame after a second, to its first pose answer;
/// beside it, the whole time from the content's first frame. The channel connects during that second, so a
/// connection that is not ready by the first cycle shows in the figure.
void FirstAnswer(benchmark::State& state) {
  Visit::Answer answer{};
  for (auto _ : state) {
    Visit visit;
    answer = visit.FirstAnswer();
    state.SetIterationTime(answer.fromFirstCycle);
  }
  state.counters["whole_ms"] = answer.whole * 1e3;
}

/// What the client sends, in short: the schema, a grey picture of the size asked for, and the frame's pose closing
/// the newest history entry.
vpdata::VPData Request() {
  vpdata::VPData request;
  request.mutable_stvpheader()->set_strschemaver("2.0.0");
  const Bytes png = EncodeGreyPng(240, 320, std::vector<std::uint8_t>(240 * 320, 128));
  request.mutable_stvpbody()->mutable_stcamera()->set_imgdata(png.data(), png.size());
  auto& history = *request.mutable_stvpbody()->mutable_ststate()->mutable_stframeposeinfoset();
  history.Add();
  vp::tracking::PoseInfo_t& frame = *history.Add()->add_stlastdrposeinfoarray();
  frame.set_bposeflag(true);
  frame.mutable_stpose()->set_f32qw(1);
  return request;
}

/// The reference: a bare client of the same library makes its channel to the same server, connects and calls once.
void BareFirstCall(benchmark::State& state) {
  const vpdata::VPData request = Request();
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const auto stub =
        vpresult::LocationService::NewStub(grpc::CreateChannel(Server().Address(), grpc::InsecureChannelCredentials()));
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(5));
    vpresult::VPService_t answer;
    const grpc::Status status = stub->getLocationPose(&context, request, &answer);
    state.SetIterationTime(Since(start));
    if (!status.ok()) state.SkipWithError(status.error_message().c_str());
  }
}

}  // namespace
}  // namespace quorva::app

int main(int argc, char** argv) {
  using namespace quorva;
  SetConsoleLogLevel(LogLevel::Warning);  // as the player keeps it: no sink formats info lines
  benchmark::RegisterBenchmark("BareFirstCall", app::BareFirstCall)
      ->UseManualTime()
      ->Iterations(1)
      ->Repetitions(5)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PositioningFirstAnswer", app::FirstAnswer)
      ->UseManualTime()
      ->Iterations(1)
      ->Repetitions(3)
      ->Unit(benchmark::kMillisecond);
  return bench::RunAndCompare(argc, argv, {{"PositioningFirstAnswer", "BareFirstCall", 1.5}});
}
