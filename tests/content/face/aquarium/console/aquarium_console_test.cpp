#include <gmock/gmock.h>

#include "platform/math/rotation.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/console_player.h"
#include "tests/support/near.h"

namespace quorva {
namespace {

using namespace testing;
using test::Near;

constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr int kFps = 30;

/// Whether the water, or its fog, lies over that pixel: it differs from the view before the water came.
bool IsWet(const Image& dry, const Image& wet, int x, int y) {
  const Pixel before = dry.At(x, y);
  const Pixel after = wet.At(x, y);
  return std::abs(after.r - before.r) + std::abs(after.g - before.g) + std::abs(after.b - before.b) > 45;
}

/// Of a band of rows, counted from the top as shares of the height: the share of pixels under water.
float WetShare(const Image& dry, const Image& wet, float from, float to) {
  int count = 0;
  int total = 0;
  for (int y = static_cast<int>(from * kHeight); y < static_cast<int>(to * kHeight); ++y) {
    for (int x = 0; x < kWidth; x += 2) {
      count += IsWet(dry, wet, x, y);
      ++total;
    }
  }
  return static_cast<float>(count) / static_cast<float>(total);
}

bool IsClownOrange(Pixel p) { return p.r > 200 && p.g > 70 && p.g < 170 && p.b < 90; }

/// The middle of the fish's orange, in console touch coordinates (from the bottom left); none if it is not seen.
std::optional<Vec2> FishOnScreen(const Image& image) {
  Vec2 sum{0};
  int count = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (!IsClownOrange(image.At(x, y))) continue;
      sum += Vec2(static_cast<float>(x), static_cast<float>(image.Height() - 1 - y));
      ++count;
    }
  }
  if (count < 30) return std::nullopt;
  return sum / static_cast<float>(count);
}

/// The real player on the sample aquarium, as a host drives it, on the front camera with the simulated face.
class Aquarium : public Test {
 protected:
  Aquarium() {
    host.Call("UnityBaseStreamStart", "develop");
    host.Wait("OnBaseStreamComplete");
  }

  /// Enters the aquarium and returns the view just before it starts, once the rig has uncovered it: the first camera
  /// of the run fades in from black over its first frames.
  Image Enter() {
    const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
    const Json node =
        *std::ranges::find_if(menu["NodeDataset"].AsArray(), [](const Json& one) { return one["id"] == "aquarium"; });
    for (const auto& [call, answer] : {std::pair("ContentQELDownload", "OnQELDownloadSuccess"),
                                       {"ContentNodeSelect", "OnContentEnterStreamComplete"}}) {
      host.Call(call, node.Dump());
      host.Wait(answer);
    }
    Image dry = host.Screenshot();
    for (int frame = 0; frame < 30; ++frame) {
      host.Step(1);
      Image next = host.Screenshot();
      if (next == dry) break;
      dry = std::move(next);
    }
    host.Call("ContentNodeEventSelect", node.Dump());
    host.Wait("OnNodeEventSuccess");
    return dry;
  }

  std::optional<Json> Find(const std::string& name) {
    for (const Json& object : host.Inspect(name)) {
      if (object["name"] == name) return object;
    }
    return std::nullopt;
  }
  int CountNamed(const std::string& name) {
    const Json::Array found = host.Inspect(name);
    return static_cast<int>(std::ranges::count_if(found, [&](const Json& one) { return one["name"] == name; }));
  }
  Vec3 Read(const std::string& name, std::string_view key) {
    const std::optional<Json> object = Find(name);
    if (!object) Fail("there is no object \"{}\"", name);
    const Json::Array xyz = (*object)[key].AsArray();
    return {xyz[0].AsFloat(), xyz[1].AsFloat(), xyz[2].AsFloat()};
  }
  Vec3 Position(const std::string& name) { return Read(name, "position"); }
  bool IsActive(const std::string& name) { return Find(name).value()["active"].AsBool(); }

  void StepSeconds(float seconds) { host.Step(static_cast<int>(seconds * kFps)); }
  void Toggle(const char* value) { host.Call("NativeToggleBtn", std::string("AQW#ctn-tog#") + value); }

  /// Waits until the fish has swum to the path, settled, and rides it as the path goes on.
  void UntilRiding() {
    for (int tries = 0; tries < 80; ++tries) {
      const Vec3 before = Position(kFollower);
      host.Step(5);
      if (Distance(Position(kFollower), before) > 0.003f && IsRiding()) return;
    }
    FAIL() << "the fish does not ride the path";
  }
  /// The fish takes the follower's place in the task phase, which comes before the path's step of the frame.
  bool IsRiding() { return Distance(Position(kFish), Position(kFollower)) < 0.005f; }

  static constexpr const char* kFish = "Clownfish(Clone)";
  static constexpr const char* kFollower = "Follower";
  test::ConsolePlayer host{{"--screen", "360x640"}};
};

TEST_F(Aquarium, TheWaterRisesFromTheBottomThenTheFishArrivesAndCirclesTheFace) {
  const Image dry = Enter();
  host.Step(1);
  const float lowest = Position("Surface").y;

  StepSeconds(1);
  const Image low = host.Screenshot();
  EXPECT_GT(WetShare(dry, low, 0.9f, 1), 0.9f) << "the bottom edge is under water";
  EXPECT_LT(WetShare(dry, low, 0, 0.4f), 0.02f) << "the view above the goggles is still dry";
  EXPECT_FALSE(IsActive("BubblesLoop"));
  EXPECT_FALSE(IsActive(kFish)) << "the fish waits, hidden, for the water";
  EXPECT_TRUE(IsActive("SwimGoggles(Clone)")) << "the goggles are worn";

  StepSeconds(2.5f);
  const Image past = host.Screenshot();
  const float pastHalf = Position("Surface").y;
  EXPECT_GT(WetShare(dry, past, 0.4f, 0.6f), 0.95f);
  EXPECT_TRUE(IsActive("BubblesLoop")) << "bubbles begin at half height";
  EXPECT_TRUE(IsActive("BubblesOn"));
  EXPECT_FALSE(IsActive(kFish));

  StepSeconds(3);
  const Image full = host.Screenshot();
  const float top = Position("Surface").y;
  EXPECT_GT(WetShare(dry, full, 0.1f, 1), 0.95f) << "full";
  const float share = (pastHalf - lowest) / (top - lowest);
  EXPECT_GT(share, 0.5f);
  EXPECT_LT(share, 0.97f);
  EXPECT_TRUE(IsActive(kFish)) << "the fish comes once the water is up";
  EXPECT_THAT(Position(kFish), Near(Vec3(0, -0.15f, 0.24f), 0.03f)) << "below and before the face";

  UntilRiding();
  // The sample ring lies 0.14 m before the face, 0.19 m across and 0.11 m deep.
  const Vec3 ringCentre(0, 0, 0.276f);
  for (int quarter = 0; quarter < 4; ++quarter) {
    const float out = Distance(Position(kFish) * Vec3(1, 0, 1), ringCentre);
    EXPECT_GT(out, 0.05f);
    EXPECT_LT(out, 0.1f);
    EXPECT_TRUE(IsRiding());
    StepSeconds(2);
  }
  EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(Aquarium, ATouchOnTheRidingFishPlaysAnInteractionThatHaltsThePath) {
  Enter();
  StepSeconds(6.5f);
  UntilRiding();
  const std::optional<Vec2> fish = FishOnScreen(host.Screenshot());
  ASSERT_TRUE(fish) << "the fish is in view";
  host.Touch({*fish});
  host.Step(1);
  host.Touch({});
  host.Step(2);
  const Vec3 halted = Position(kFollower);
  int haltedFrames = 0;
  while (haltedFrames < 90 && Distance(Position(kFollower), halted) < 1e-4f) {
    host.Step(2);
    haltedFrames += 2;
  }
  EXPECT_GE(haltedFrames, 30) << "the path halts while the clip plays, 1.2 s";
  EXPECT_LT(haltedFrames, 60) << "and goes on when it ends";
  EXPECT_LT(Distance(Position(kFollower), halted), 0.01f) << "from the same point";
  host.Step(2);
  EXPECT_TRUE(IsRiding()) << "with the fish on it";

  host.Touch({Vec2(20, 20)});
  host.Step(1);
  host.Touch({});
  const Vec3 going = Position(kFollower);
  host.Step(5);
  EXPECT_GT(Distance(Position(kFollower), going), 0.005f) << "a touch beside the fish halts nothing";
  EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(Aquarium, TheHostsToggleLowersAndRaisesTheWaterAndALostFaceHidesTheFish) {
  const Image dry = Enter();
  StepSeconds(6.5f);
  UntilRiding();

  host.Send({{"device", Json::Parse(R"({"face": {"present": false}})")}});
  host.Step(4);
  EXPECT_FALSE(IsActive(kFish));
  host.Send({{"device", Json::Parse(R"({"face": {"present": true}})")}});
  host.Step(4);
  EXPECT_TRUE(IsActive(kFish));

  Toggle("n");
  host.Step(3);
  EXPECT_FALSE(IsActive(kFish)) << "the fish goes at once";
  StepSeconds(1);
  EXPECT_GT(WetShare(dry, host.Screenshot(), 0.5f, 0.6f), 0.8f) << "the water is still falling";
  StepSeconds(5.5f);
  EXPECT_LT(WetShare(dry, host.Screenshot(), 0, 0.9f), 0.05f) << "down after 6 s";

  Toggle("y");
  StepSeconds(6.5f);
  EXPECT_GT(WetShare(dry, host.Screenshot(), 0.12f, 1), 0.9f);
  EXPECT_EQ(CountNamed(kFish), 1) << "a new fish in place of the old";
  EXPECT_TRUE(IsActive(kFish));
  EXPECT_EQ(CountNamed("RingPath(Clone)"), 2) << "each rise lays a path; the old one stays";
  UntilRiding();
  EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(Aquarium, RollingThePhoneKeepsTheWaterLineLevel) {
  const Image dry = Enter();
  StepSeconds(1);
  host.Send({{"device", Json::Parse(R"({"camera": {"rotation": [0, 0, 20]}})")}});
  host.Step(3);
  EXPECT_NEAR(Read("WaterEffect(Clone)", "eulerAngles").z, 20, 0.5f) << "turned against the phone's roll";
  // On screen the line climbs toward the right: the right side is wet higher up than the left.
  const Image rolled = host.Screenshot();
  const auto wetRows = [&](int x) {
    int rows = 0;
    for (int y = 0; y < kHeight; ++y) rows += IsWet(dry, rolled, x, y);
    return rows;
  };
  EXPECT_GT(wetRows(kWidth - 10) - wetRows(10), 60);
  EXPECT_THAT(host.Errors(), IsEmpty());
}

}  // namespace
}  // namespace quorva
