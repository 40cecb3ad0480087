// These run in a short form. For the long one, set QUORVA_ROUNDS (say to 200) or QUORVA_STORM_FRAMES, and the screen's
// size with QUORVA_WIDTH and QUORVA_HEIGHT.

#include <gmock/gmock.h>
#include <malloc.h>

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

double ResidentPages() {
  malloc_trim(0);
  double size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident;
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
  const double growth = ResidentPages() / settledMemory - 1;
  fmt::print("After {} rounds: {}; memory {:+.1f}%\n", rounds, Holdings(), growth * 100);
#ifndef QUORVA_SANITIZE  // The sanitizer holds on to freed memory.
  EXPECT_LT(growth, 0.05);
#endif
}

/// One random thing that a host, a user or the phone might do.
void Disturb(const Json::Array& menu, RandomSource& random) {
  const auto pick = [&](const auto& choices) { return choices[random.Range(0, static_cast<int>(std::size(choices)))]; };
  const auto point = [&] { return Vec2(random.Value() * 180, random.Value() * 320); };
  static Json node;
  static const std::string kTexts[] = {"y", "n", "", "develop", "2", "AN2#AN2-MOT#y"};
  static const char* const kNodeCalls[] = {"ContentQELDownload", "ContentNodeSelect", "ContentNodeEventSelect"};
  static const char* const kMishaps[] = {R"({"now": {"anchors": "Stopped"}})", R"({"now": {"anchors": "Paused"}})",
                                         R"({"now": {"mergePlanes": true}})",  R"({"service": {"tracking": false}})",
                                         R"({"service": {"tracking": true}})", R"({"service": {"tracking": true}})"};
  if (node.IsNull() || random.Value() < 0.1f) node = pick(menu);
  const float kind = random.Value();
  if (kind < 0.5f) {
    CallFromHost(kBridgeObject, pick(kNodeCalls), node.Dump());
  } else if (kind < 0.7f) {
    const std::string_view call = pick(TypeOf("AndroidNativeBridge").base->methods).name;
    CallFromHost(kBridgeObject, std::string(call),
                 call == "ContentQELDelete" ? R"({"NodeDataset": [)" + node.Dump() + "]}" : pick(kTexts));
  } else if (kind < 0.93f) {
    std::vector<Finger> fingers{{0, point()}, {1, point()}};
    fingers.resize(random.Range(0, 3));
    InputFeed::SetFingers(fingers);
  } else if (kind < 0.98f) {
    simulator::Phone::Get().Change(Json::Parse(pick(kMishaps)));
  } else {
    for (const bool paused : {true, false}) Scene::Current().SetPaused(paused);
  }
}

TEST_F(Endurance, AfterAStormThePetStillEnters) {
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
  for (int frame = Setting("QUORVA_STORM_FRAMES", 3000); frame > 0; --frame) {
    if (random.Value() < 0.3f) Disturb(tour.Menu(), random);
    tour.RunFrame();
  }
  stormy = false;
  InputFeed::SetFingers({});
  simulator::Phone::Get().Change(Json::Parse(R"({"service": {"tracking": true}})"));
  CallFromHost(kBridgeObject, "CancelRecording", "");
  CallFromHost(kBridgeObject, "ApplicationPause", "n");
  tour.Request("UnityBaseStreamStart", "develop", "OnBaseStreamComplete");
  tour.Leave();
  tour.Linger(5);

  tour.Place("puppy");
  EXPECT_TRUE(std::filesystem::exists(tour.TakePhoto()));
}

}  // namespace
}  // namespace quorva::app
