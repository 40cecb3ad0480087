// These run in a short form. For the long one, set QUORVA_ROUNDS (say to 200) or QUORVA_STORM_FRAMES, and the screen's
// size with QUORVA_WIDTH and QUORVA_HEIGHT.

#include <gmock/gmock.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

#include "app/tour.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/host/host_calls.h"
#include "platform/input/input_feed.h"
#include "platform/render/gl/handle.h"
#include "platform/storage/folders.h"
#include "samples/cloud/content_cloud.h"
#include "simulator/phone.h"
#include "tests/support/temp_folder.h"

namespace quorva::app {
namespace {

int Setting(const char* name, int fallback) {
  return std::getenv(name) ? ParseNumber<int>(std::getenv(name)).value() : fallback;
}

std::ptrdiff_t EntriesOf(const char* folder) { return std::distance(std::filesystem::directory_iterator(folder), {}); }

std::string Holdings() {
  return fmt::format("{} objects, {} components, {} GL objects, {} threads, {} files",
                     Scene::Current().FindAll<Transform>(Inactive::Include).size(),
                     Scene::Current().FindAll<Component>(Inactive::Include).size(), gl::Handle::LiveCount(),
                     EntriesOf("/proc/self/task"), EntriesOf("/proc/self/fd"));
}

const double kPageMegabytes = static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
/// What the process's own memory may differ by between two rounds of the same content once settled. The allocator's
/// spread moves it by several MB either way from round to round (over 144 rounds of every content, one content's rounds
/// lay within 8 MB of each other, with no trend); the rounds compared are 24 apart, so a leak of even 1 MB a round,
/// less than one of a content's pictures, shows as more than this.
constexpr double kAllowedGrowthMegabytes = 16;

/// The process's own resident pages: what a content leaves behind is memory of its own, while the pages of the code and
/// constants that it ran come from their files and go at its leave.
double ResidentPages() {
  malloc_trim(0);
  double size = 0, resident = 0, files = 0;
  std::ifstream("/proc/self/statm") >> size >> resident >> files;
  return resident - files;
}

class Endurance : public testing::Test {
 protected:
  Endurance() : loud_(SetLogSink([](LogLevel, std::string_view) {})) {}
  ~Endurance() override { SetLogSink(loud_); }

  test::TempFolder data;
  Options options{.headless = true,
                  .data = data.Path(),
                  .width = Setting("QUORVA_WIDTH", 180),
                  .height = Setting("QUORVA_HEIGHT", 320),
                  .seed = Setting("QUORVA_SEED", 1)};

 private:
  LogSink loud_;
};

TEST_F(Endurance, RoundsOfContentLeaveNothingBehind) {
  const int rounds = Setting("QUORVA_ROUNDS", 8);
  Tour tour(options);
  std::string afterFirstPair;
  double settledMemory = 0;
  for (int round = 1; round <= rounds; ++round) {
    const bool pet = round % 2 == 1;
    tour.Place(pet ? "puppy" : "elephant");
    tour.Choose(pet ? "puppy-ball" : "elephant-trumpet");
    if (pet) tour.Choose("puppy-red-sweater");
    tour.Linger(0.5f);
    std::filesystem::remove(tour.TakePhoto());
    tour.Leave();
    tour.Linger(0.5f);
    if (round == 2) afterFirstPair = Holdings();
    if (round == std::min(20, rounds / 2)) settledMemory = ResidentPages();
  }
  EXPECT_EQ(Holdings(), afterFirstPair);
  const double grown = (ResidentPages() - settledMemory) * kPageMegabytes;
  fmt::print("After {} rounds: {}; memory {:+.1f} MB\n", rounds, Holdings(), grown);
#ifndef QUORVA_SANITIZE  // The sanitizer holds on to freed memory.
  EXPECT_LT(grown, kAllowedGrowthMegabytes);
#endif
}

/// One content of each kind in the sample menu, as a user goes into it: the node, then the sub nodes chosen in it.
struct Visit {
  const char* kind;
  std::vector<std::string> nodes;
  bool lands = false;  ///< An animal, which floats before the camera until the floor is found.
};

const std::vector<Visit>& EveryKind() {
  static const std::vector<Visit> kinds{
      {"pets", {"puppy", "puppy-ball", "puppy-red-sweater"}, true},
      {"zoo", {"elephant", "elephant-trumpet"}, true},
      {"face objects", {"party"}},
      {"face video", {"astronaut"}},
      {"stickers", {"stickers", "sticker-ears"}},
      {"previous life", {"previous-life"}},
      {"mask sequence", {"animal-masks"}},
      {"aquarium", {"aquarium"}},
      {"masks", {"fox-mask"}},
      {"volumetric performers", {"dancer", "dancer-dance"}},
      {"the house", {"dancer-house"}},
      {"giant animal", {"giant-cat"}},
      {"AR playback", {"playback"}},
      {"positioning", {"zuvuzo"}},
      {"palace map", {"palace"}},
      {"trail hub", {"trail"}},
      {"trail scenes", {"trail-nar"}},
      {"trail scenes", {"trail-vid"}},
      {"trail scenes", {"trail-ani"}},
      {"trail scenes", {"trail-hel"}},
      {"trail scenes", {"trail-frm"}},
      {"trail scenes", {"trail-sef"}},
      {"shooting game", {"trail-ufo"}},
      {"dog game", {"trail-dog"}},
  };
  return kinds;
}

void Enter(Tour& tour, const Visit& visit) {
  for (const std::string& node : visit.nodes) {
    if (visit.lands && &node == &visit.nodes.front()) {
      tour.Place(node);
    } else {
      tour.Choose(node);
    }
  }
}

// A content's package objects stay loaded until the next content is loaded, so what the player holds after a round,
// and its memory, depend on the content of that round; each round is compared with the same content's round before,
// and the memory at the end with that content's round in the cycle that begins at the settling round.
TEST_F(Endurance, RoundsOfEveryContentLeaveNothingBehind) {
  const int cycle = static_cast<int>(EveryKind().size());
  const int rounds = Setting("QUORVA_ROUNDS", 2 * cycle);
  const int settling = std::min(20, rounds);
  Tour tour(options);
  std::vector<std::string> heldBefore(cycle);
  std::string afterFirstCycle;
  std::vector<double> settledMemory(cycle);
  std::vector<int> settledRound(cycle);
  for (int round = 1; round <= rounds; ++round) {
    const int place = (round - 1) % cycle;
    const Visit& visit = EveryKind()[place];
    SCOPED_TRACE(fmt::format("round {}: {} ({})", round, visit.kind, visit.nodes.front()));
    Enter(tour, visit);
    tour.Linger(0.5f);
    const std::string photo = tour.TakePhoto();
    EXPECT_TRUE(std::filesystem::exists(photo)) << photo;
    std::filesystem::remove(photo);
    tour.Leave();
    tour.Linger(1.5f);  // Longer than the render targets' pool keeps an idle one.

    const std::string held = Holdings();
    if (round == cycle) afterFirstCycle = held;
    if (round % cycle == 0) {
      EXPECT_EQ(held, afterFirstCycle);
    }
    // The first cycle makes the objects that outlive contents: the trail's bridge, the site's event manager.
    if (round > 2 * cycle) {
      EXPECT_EQ(held, heldBefore[place]);
    }
    heldBefore[place] = held;
    if (round >= settling && round < settling + cycle) {
      settledMemory[place] = ResidentPages();
      settledRound[place] = round;
    }
    if (std::getenv("QUORVA_ROUNDS")) {
      fmt::print("Round {} ({}): {}, {:.1f} MB\n", round, visit.kind, held, ResidentPages() * kPageMegabytes);
    }
  }
  const int last = (rounds - 1) % cycle;
  const double grown = (ResidentPages() - settledMemory[last]) * kPageMegabytes;
  fmt::print("After {} rounds: {}; memory {:.1f} MB, {:+.1f} MB against round {}, of the same content\n", rounds,
             Holdings(), ResidentPages() * kPageMegabytes, grown, settledRound[last]);
#ifndef QUORVA_SANITIZE  // The sanitizer holds on to freed memory.
  EXPECT_LT(grown, kAllowedGrowthMegabytes);
#endif
}

/// One random thing that a host, a user or the phone might do. True if it was a host call.
bool Disturb(const Json::Array& menu, RandomSource& random) {
  const auto pick = [&](const auto& choices) { return choices[random.Range(0, static_cast<int>(std::size(choices)))]; };
  const auto point = [&] { return Vec2(random.Value() * 180, random.Value() * 320); };
  static Json node;
  static const std::string kTexts[] = {"y", "n", "", "develop", "2", "AN2#AN2-MOT#y", "FNW-ANI", "kr"};
  static const char* const kNodeCalls[] = {"ContentQELDownload", "ContentNodeSelect", "ContentNodeEventSelect"};
  static const char* const kMishaps[] = {R"({"now": {"anchors": "Stopped"}})",
                                         R"({"now": {"anchors": "Paused"}})",
                                         R"({"now": {"anchors": "Tracking"}})",
                                         R"({"now": {"mergePlanes": true}})",
                                         R"({"service": {"tracking": false}})",
                                         R"({"service": {"tracking": true}})",
                                         R"({"face": {"present": false}})",
                                         R"({"face": {"present": true}})",
                                         R"({"location": {"enabled": false}})",
                                         R"({"location": {"enabled": true}})",
                                         R"({"location": {"status": "Failed"}})",
                                         R"({"location": {"origin": [37.58, 126.98, 40]}})",
                                         R"({"location": {"origin": [37.5, 127, 30]}})"};
  if (node.IsNull() || random.Value() < 0.1f) node = pick(menu);
  const float kind = random.Value();
  if (kind < 0.45f) {
    CallFromHost(kBridgeObject, pick(kNodeCalls), node.Dump());
  } else if (kind < 0.62f) {
    const std::string_view call = pick(TypeOf("AndroidNativeBridge").base->methods).name;
    CallFromHost(kBridgeObject, std::string(call),
                 call == "ContentQELDelete" ? R"({"NodeDataset": [)" + node.Dump() + "]}" : pick(kTexts));
  } else if (kind < 0.7f) {
    if (!SceneObject::Find("[Bugarksan Manager]")) return false;  // The trail's bridge comes with its first content.
    CallFromHost("[Bugarksan Manager]", std::string(pick(TypeOf("BugaksanManager").methods).name), pick(kTexts));
  } else if (kind < 0.92f) {
    std::vector<Finger> fingers{{0, point()}, {1, point()}};
    fingers.resize(random.Range(0, 3));
    InputFeed::SetFingers(fingers);
    return false;
  } else if (kind < 0.98f) {
    simulator::Phone::Get().Change(Json::Parse(pick(kMishaps)));
    return false;
  } else {
    for (const bool paused : {true, false}) Scene::Current().SetPaused(paused);
    return false;
  }
  return true;
}

TEST_F(Endurance, AfterAStormEveryContentStillEnters) {
  using samples::ServerAnswer;
  std::atomic<bool> stormy = true;
  samples::ContentCloud cloud(InstallationPath() / "samples/products");
  cloud.Intercept([&stormy, faults = std::make_shared<RandomSource>(*options.seed)](const samples::ServerRequest&,
                                                                                    ServerAnswer& answer) {
    const int fault = stormy ? faults->Range(0, 6) : -1;
    if (fault == 0) answer = {.status = 500};
    if (fault == 1) answer.fault = ServerAnswer::Fault::HangUp;
  });
  options.cloud = cloud.Url();
  Tour tour(options);

  RandomSource random(*options.seed);
  int hostCalls = 0;
  const int frames = Setting("QUORVA_STORM_FRAMES", 2000);
  for (int frame = 0; frame < frames; ++frame) {
    for (int i = random.Range(0, 5); i > 0; --i) hostCalls += Disturb(tour.Menu(), random);
    tour.RunFrame();
  }
  stormy = false;
  InputFeed::SetFingers({});
  simulator::Phone::Get().Change(Json::Parse(
      R"({"service": {"tracking": true}, "face": {"present": true}, "location": {"enabled": true, "status": "Running"},
          "now": {"anchors": "Tracking"}})"));
  CallFromHost(kBridgeObject, "CancelRecording", "");
  CallFromHost(kBridgeObject, "ApplicationPause", "n");
  tour.Request("UnityBaseStreamStart", "develop", "OnBaseStreamComplete");
  tour.Leave();
  tour.Linger(5);
  fmt::print("{} frames, {} host calls\n", frames, hostCalls);
  EXPECT_GE(hostCalls, frames);

  for (const Visit& visit : EveryKind()) {
    SCOPED_TRACE(fmt::format("{} ({})", visit.kind, visit.nodes.front()));
    Enter(tour, visit);
    tour.Linger(0.5f);
    EXPECT_TRUE(std::filesystem::exists(tour.TakePhoto()));
    tour.Leave();
  }
}

}  // namespace
}  // namespace quorva::app
