#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/host_console.h"

namespace quorva {
namespace {

using namespace testing;

constexpr int kSecond = 60;  // Frames, at the shooter's own frame time.
constexpr const char* kBridge = "[Bugarksan Manager]";

/// The real player on the sample shooter at 60 frames a second (and the console's fixed seed), with the test as the
/// host's trail screens and a thumb on the fire button while the phone sweeps round. What it checks is the game, not
/// its pixels: the phone's screen has a quarter of its usual width, height and dots per inch, a sixteenth of the
/// pixels to draw in each of its thousands of frames, with the same layout at a smaller size.
class ShooterConsole : public test::HostConsole {
 protected:
  ShooterConsole() : HostConsole(Options(), {{"OnGetSystemLanguage", "en"}}) {}

  static std::vector<std::string> Options() {
    return {"--screen", "180x320", "--dpi", "80", "--frame-time", "0.016666668"};
  }

  void Trail(const std::string& method, const std::string& argument = "") { CallObject(kBridge, method, argument); }
  int Count(const std::string& name) { return static_cast<int>(host.Inspect(name).size()); }
  int Enemies() { return Count("Saucer") + Count("Interceptor") + Count("Orb") + Count("Carrier"); }
  Vec3 PositionOf(const std::string& name) {
    const Json::Array at = host.Inspect(name).at(0)["position"].AsArray();
    return {at[0].AsDouble(), at[1].AsDouble(), at[2].AsDouble()};
  }
  /// The phone turns from side to side, a little above the horizon, every three seconds.
  void Sweep() {
    Json::Array path;
    for (int i = 0; i < 60; ++i) {
      constexpr std::array kYaw = {0, 30, -30, 15, -15};
      constexpr std::array kPitch = {-12, -18, -8, -15, -10};
      path.push_back(Json::Object({{"time", 1.5 + 3 * i},
                                   {"position", Json::Array{0, 1.2, 0}},
                                   {"rotation", Json::Array{kPitch[i % 5], kYaw[i % 5], 0}}}));
    }
    host.Send({{"device", Json::Object({{"camera", Json::Object({{"path", path}})}})}});
  }
  /// A thumb on the middle of the fire button, wherever the host's bar has put it: touch has y up.
  void HoldFire(bool held) {
    if (!held) return host.Touch({});
    host.Touch({host.ScreenCentre("FireButton")});
  }
  std::vector<std::string> Completions() {
    std::vector<std::string> completions;
    for (const std::string& call : host.TakeCallbacks()) {
      if (call.starts_with("onCompleteContent")) completions.push_back(call);
    }
    return completions;
  }
};

TEST_F(ShooterConsole, AFirstGameWaitsForTheTutorialFightsWavesAndTheBossAndReportsItsScoreOncePerGame) {
  Enter("trail-ufo");
  EXPECT_THAT(host.TakeCallbacks(), Contains("onOpenContentTutorial(FNW-UFO)"));
  host.Step(3 * kSecond);
  EXPECT_EQ(Count("Minigun"), 0);  // Nothing moves until the host closes its tutorial.
  EXPECT_EQ(Enemies(), 0);

  Trail("OnCloseContentTutorial", "FNW-UFO");
  host.Step(kSecond);
  ASSERT_EQ(Count("Minigun"), 1);
  EXPECT_THAT(host.Inspect("Minigun")[0]["path"].AsString(), HasSubstr("ARCamera/Minigun"));
  Sweep();
  host.Step(3 * kSecond);
  const Image first = Picture("shooter_wave.png");
  EXPECT_GT(Enemies(), 0);
  EXPECT_EQ(Count("NormalPortal"), 1);

  HoldFire(true);
  bool bossSeen = false;
  bool broodSeen = false;
  std::vector<std::string> completions;
  for (int second = 0; second < 150 && completions.empty(); ++second) {
    host.Step(kSecond);
    if (!bossSeen && Count("Carrier") > 0) {
      bossSeen = true;
      host.Step(2 * kSecond);
      Picture("shooter_boss.png");
    }
    if (bossSeen && !broodSeen && Count("Brood") > 0) {
      broodSeen = true;
      Picture("shooter_brood.png");
    }
    completions = Completions();
  }
  ASSERT_THAT(completions, SizeIs(1));
  EXPECT_TRUE(bossSeen);
  EXPECT_TRUE(broodSeen);
  Picture("shooter_over.png");
  const std::string score = completions[0].substr(std::string("onCompleteContent(FNW-UFO,").size());
  EXPECT_GT(std::stoi(score), 0);
  host.Step(2 * kSecond);
  EXPECT_THAT(Completions(), IsEmpty());  // The game over repeats every frame; the host hears it once.
  HoldFire(false);
  EXPECT_EQ(host.Quit(), 0);
}

TEST_F(ShooterConsole, ARetryClearsTheEnemiesAndItsGameReportsItsEndAgain) {
  Enter("trail-ufo");
  Trail("OnCloseContentTutorial", "FNW-UFO");
  Sweep();
  const auto gameOver = [&] {
    std::vector<std::string> completions;
    for (int second = 0; second < 150 && completions.empty(); ++second) {
      host.Step(kSecond);
      completions = Completions();
    }
    return completions;
  };
  // Unarmed, the player soon falls; only the kamikaze orbs that burst on it have scored.
  EXPECT_THAT(gameOver(), ElementsAre(StartsWith("onCompleteContent(FNW-UFO,")));

  Trail("OnRetryContent");
  host.Step(2);
  EXPECT_EQ(Enemies(), Count("Brood"));  // The spawner's enemies are gone; a boss's released brood may stay.
  host.Step(4 * kSecond);
  Picture("shooter_retry.png");
  EXPECT_GT(Enemies(), 0);
  EXPECT_THAT(gameOver(), SizeIs(1));  // A retried game reports its end too.
  EXPECT_EQ(host.Quit(), 0);
}

TEST_F(ShooterConsole, ThePauseToggleFreezesTheEnemiesAndALaterVisitStartsAtOnce) {
  Enter("trail-ufo");
  Trail("OnCloseContentTutorial", "FNW-UFO");
  host.Step(4 * kSecond);  // The phone stays on the floor, so that the anchor stays.
  ASSERT_GT(Count("Saucer"), 0);
  const std::string saucer = host.Inspect("Saucer")[0]["name"].AsString();
  // Its top right corner; the tap lands a few millimetres inside it (15 pixels at 80 dots per inch).
  const Json::Array toggle = host.Inspect("PauseToggle")[0]["position"].AsArray();
  const Vec2 tap{static_cast<float>(toggle[0].AsDouble()) - 15, static_cast<float>(toggle[1].AsDouble()) - 15};
  host.Touch({tap});
  host.Step(2);
  host.Touch({});
  host.Step(2);
  const Vec3 frozen = PositionOf(saucer);
  host.Step(2 * kSecond);
  EXPECT_EQ(PositionOf(saucer), frozen);
  Picture("shooter_paused.png");
  host.Touch({tap});
  host.Step(2);
  host.Touch({});
  host.Step(kSecond);
  EXPECT_NE(PositionOf(saucer), frozen);

  Trail("OnFinishContent");
  host.Step(kSecond);
  host.TakeCallbacks();
  Enter("trail-ufo");
  host.Step(kSecond);
  EXPECT_THAT(host.TakeCallbacks(), Not(Contains("onOpenContentTutorial(FNW-UFO)")));
  EXPECT_EQ(Count("Minigun"), 1);
  EXPECT_EQ(host.Quit(), 0);
}

}  // namespace
}  // namespace quorva
