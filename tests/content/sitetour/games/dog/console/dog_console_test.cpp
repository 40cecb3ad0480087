#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/media/image.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/host_console.h"

namespace quorva {
namespace {

using namespace testing;

constexpr int kFrames = 60;  ///< A second.

/// The practice over the host console at 60 frames a second. The test is the player's thumb: it watches the gauge's
/// point and taps the throw button when the point is where it wants it. It checks the game, the gauge's zone in
/// proportion and the disc's colour, so the phone has a quarter of the usual pixels; widths and counts of pixels are
/// scaled to the full-size picture.
class DogConsole : public test::HostConsole {
 protected:
  DogConsole() : HostConsole(Options()) {}

  static std::vector<std::string> Options() {
    std::vector<std::string> options = test::kQuarterScreen;
    options.insert(options.end(), {"--frame-time", "0.016666667"});
    return options;
  }

  void Trail(const std::string& method, const std::string& argument = "") {
    CallObject("[Bugarksan Manager]", method, argument);
  }

  Json Object(const std::string& name) {
    const Json::Array found = host.Inspect(name);
    if (found.empty()) ADD_FAILURE() << "no " << name;
    return found.empty() ? Json() : found.front();
  }
  bool Active(const std::string& name) { return Object(name)["active"].AsBool(); }
  /// The point's distance from the gauge's middle, in the canvas's units.
  float PointX() {
    const Json point = Object("GaugePoint");
    const Json back = Object("GaugeBG");
    const auto x = [](const Json& object, const char* key) { return object[key].AsArray().front().AsDouble(); };
    return static_cast<float>((x(point, "position") - x(back, "position")) / x(back, "scale"));
  }
  std::string DiscPath() { return Object("BUG_DOG_DISC")["path"].AsString(); }
  std::vector<std::string> Named(const std::string& piece) {
    std::vector<std::string> names;
    for (const Json& one : host.Inspect(piece)) names.push_back(one["name"].AsString());
    return names;
  }
  /// Waits for the point to swing into the middle (or out beyond `beyond`), then taps the button. The width of the
  /// take's zone, as the throw leaves it: the path's preview, which may cross the gauge wherever the flight bends
  /// while aiming, is put away by the throw.
  int Throw(const std::string& picture, bool inside, float beyond = 0) {
    for (int frame = 0; frame < 10 * kFrames; ++frame) {
      const float x = PointX();
      if (inside ? std::abs(x) < 25 : std::abs(x) > beyond) break;
      host.Step(1);
    }
    host.Touch({host.ScreenCentre("SwingBtn")});  // Above the host's bar.
    host.Step(2);
    host.Touch({});
    host.Step(1);
    return Zone(Picture(picture));
  }
  /// The width of the gauge's zone, from its green's first column to its last (the point may hide some between), in
  /// pixels of the default screen.
  static int Zone(const Image& image) {
    int first = image.Width();
    int last = -1;
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) {
        const Pixel p = image.At(x, y);
        if (p.g > 180 && p.r < 110 && p.b < 130 && p.g > p.r + 80) first = std::min(first, x), last = std::max(last, x);
      }
    }
    return (last - first + 1) * 720 / image.Width();
  }
  /// The disc's orange.
  static int Disc(const Image& image) {
    const auto orange = [](Pixel p) { return p.r > 220 && p.g > 130 && p.g < 190 && p.b < 60; };
    return test::AtFullSize(static_cast<int>(std::ranges::count_if(image.Pixels(), orange)), image);
  }
};

TEST_F(DogConsole, TheDogCatchesThreeThrownDiscsMissesOneAndTheHostHearsTheEnd) {
  Enter("trail-dog");
  EXPECT_THAT(host.TakeCallbacks(), Contains("onStartContent(FNW-DOG)"));

  // The dog lands and plays its intro; the first take waits for the host's tutorial, dimmed.
  host.Wait("onOpenContentTutorial", 60);
  host.Step(kFrames / 2);
  EXPECT_TRUE(Active("PauseDim"));
  const float held = PointX();
  host.Step(kFrames / 2);
  EXPECT_EQ(PointX(), held);
  EXPECT_THAT(DiscPath(), HasSubstr("ARCamera/BUG_DOG_DISC"));  // In hand.
  Picture("dog_tutorial.png");
  Trail("OnCloseContentTutorial", "FNW-DOG");
  host.Step(kFrames);
  EXPECT_FALSE(Active("PauseDim"));
  EXPECT_NE(PointX(), held);
  Picture("dog_aim_1.png");
  EXPECT_GT(host.Inspect("DiscPath").size(), 0u);

  // A throw with the point in the zone: the disc flies free, the dog leaps and has it in its mouth.
  const int firstZone = Throw("dog_throw_1.png", true);
  EXPECT_GT(firstZone, 50);
  EXPECT_THAT(Named("_Sound"), Contains("Success_Sound"));
  host.Step(kFrames / 3);
  EXPECT_THAT(DiscPath(), Not(HasSubstr("ARCamera")));
  host.Step(kFrames * 2 / 3);
  EXPECT_TRUE(Active("MouthDisc"));
  const Image caught = Picture("dog_catch_1.png");
  EXPECT_GT(Disc(caught), 200);
  host.Step(2 * kFrames);
  EXPECT_THAT(DiscPath(), HasSubstr("ARCamera/BUG_DOG_DISC"));  // Back in hand for the next take.
  Picture("dog_aim_2.png");

  // A throw outside the zone: the dog misses, and the same take comes again.
  const int secondZone = Throw("dog_throw_2.png", false, 200);
  EXPECT_LT(secondZone, firstZone * 0.85);
  EXPECT_THAT(Named("_Sound"), Contains("Fail_Sound"));
  host.Step(kFrames);
  Picture("dog_miss.png");
  host.Step(2 * kFrames);
  EXPECT_THAT(DiscPath(), HasSubstr("ARCamera/BUG_DOG_DISC"));
  Picture("dog_aim_2_again.png");
  EXPECT_NEAR(Throw("dog_throw_2_again.png", true), secondZone, secondZone * 0.05);
  host.Step(3 * kFrames);
  Picture("dog_aim_3.png");
  EXPECT_THAT(host.TakeCallbacks(), Not(Contains(HasSubstr("onCompleteContent"))));

  // The third catch: the outro with its clear sounds and effect, and the end, once.
  const int thirdZone = Throw("dog_throw_3.png", true);
  EXPECT_LT(thirdZone, secondZone * 0.85);
  host.Step(3 * kFrames);
  EXPECT_THAT(Named("_Sound"), IsSupersetOf({"GameClear0_Sound", "GameClear1_Sound"}));
  EXPECT_THAT(Named("_Effect"), Contains("Clear_Effect"));
  Picture("dog_outro.png");
  host.Wait("onCompleteContent", 30);
  EXPECT_THAT(host.TakeCallbacks(), Contains("onCompleteContent(FNW-DOG,0)"));

  // A retry goes back to the intro and on into a first take, with the widest zone.
  Trail("OnRetryContent");
  host.Step(4 * kFrames);
  Picture("dog_retry.png");
  EXPECT_THAT(host.TakeCallbacks(), Not(Contains("onOpenContentTutorial(FNW-DOG)")));  // Seen once already.

  // Leaving takes the dog and the disc, wherever it is.
  EXPECT_NEAR(Throw("dog_throw_retry.png", true), firstZone, firstZone * 0.05);
  host.Step(kFrames / 3);
  host.Call("ContentUnload", "n");
  host.Wait("OnContentOutStreamComplete");
  host.Step(2);
  EXPECT_THAT(host.Inspect("BUG_DOG"), IsEmpty());
}

}  // namespace
}  // namespace quorva
