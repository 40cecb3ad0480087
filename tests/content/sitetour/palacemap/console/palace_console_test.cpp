#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/host_console.h"

namespace quorva {
namespace {

using namespace testing;

constexpr int kSecond = 30;

// Places on a 720 × 1280 screen, from the bottom left, where the map of the seeded run shows them.
constexpr Vec2 kHallPin(362, 775);
constexpr Vec2 kBanner(360, 470);
constexpr Vec2 kViewerClose(668, 1230);
constexpr Vec2 kInfoClose(672, 697);
constexpr Vec2 kFloor(40, 860);  // off the panels and the model
constexpr Vec2 kPondPin(435, 532);
constexpr Vec2 kSecondStep(150, 413);
constexpr Vec2 kSecondCourseTab(533, 588);
constexpr Vec2 kLawn(110, 600);        // the palace's ground, clear of pins
constexpr Vec2 kFloorBelow(360, 150);  // the room's floor before the palace
constexpr float kViewerRow = 640;
constexpr float kTabRow = 1117;
constexpr float kTabX[] = {98, 272, 446, 620};

/// The real player on the palace package, as a host drives it. Most cases check the map's objects, the host's calls
/// and where the panels stand, not the full-size picture: their phone has a quarter of those pixels (half the width,
/// height and dots per inch, so the same layout), and what goes to the screen or comes from it is scaled.
class PalaceMap : public test::HostConsole, public WithParamInterface<const char*> {
 protected:
  explicit PalaceMap(float scale = 0.5f)
      : HostConsole(scale == 1 ? std::vector<std::string>{} : test::kQuarterScreen,
                    {{"OnGetSystemLanguage", GetParam()}}),
        scale_(scale) {
    host.Call("SetNativeTopUIArea", std::to_string(static_cast<int>(120 * scale_)));
  }

  /// Enters the palace node, with only those of its package's objects when some are named.
  void Select(const std::vector<std::string>& objects = {}) {
    selected_ = true;
    EnterNode(SampleNode("palace", objects));
  }

  /// A finger at a place on the full-size screen.
  void Touch(std::vector<Vec2> fingers) {
    for (Vec2& finger : fingers) finger *= scale_;
    host.Touch(fingers);
  }

  void Tap(Vec2 at) {
    Touch({at});
    host.Step(2);
    host.Touch({});
    host.Step(1);
  }

  /// The UI status calls since the last look, as their arguments.
  std::vector<std::string> UiStatus() {
    std::vector<std::string> status;
    constexpr std::string_view kCall = "SetNativeUIStatus(";
    for (const std::string& call : host.TakeCallbacks()) {
      if (call.starts_with(kCall)) status.push_back(call.substr(kCall.size(), call.size() - kCall.size() - 1));
    }
    return status;
  }

  /// The active objects whose path holds `piece`.
  int ActiveUnder(const std::string& name, const std::string& piece) {
    int count = 0;
    for (const Json& object : host.Inspect(name)) {
      if (object["active"].AsBool() && object["path"].AsString().find(piece) != std::string::npos) ++count;
    }
    return count;
  }

  bool Active(const std::string& name) {
    for (const Json& object : host.Inspect(name)) {
      if (object["name"] == name) return object["active"].AsBool();
    }
    return false;
  }

  float ScreenY(const std::string& name) {
    for (const Json& object : host.Inspect(name)) {
      if (object["name"] == name) return object["position"].AsArray()[1].AsFloat() / scale_;
    }
    return -1;
  }

  /// A finger drawn a third of a second across the screen's width at that height, leftward for a positive sign.
  void Swipe(float y, float sign = 1) {
    for (int frame = 0; frame <= 10; ++frame) {
      Touch({Vec2(360 + sign * (240 - 48.0f * frame), y)});
      host.Step(1);
    }
    host.Touch({});
    host.Step(kSecond);
  }

  /// The screen positions of the active objects of that name under `piece`.
  std::vector<Vec2> Positions(const std::string& name, const std::string& piece) {
    std::vector<Vec2> positions;
    for (const Json& object : host.Inspect(name)) {
      if (!object["active"].AsBool() || object["name"] != name) continue;
      if (object["path"].AsString().find(piece) == std::string::npos) continue;
      const Json::Array& at = object["position"].AsArray();
      positions.emplace_back(at[0].AsFloat() / scale_, at[1].AsFloat() / scale_);
    }
    return positions;
  }

  /// Which of the panels of that name under `piece` rests in the middle of the screen, counting hidden ones.
  int Centred(const std::string& name, const std::string& piece) {
    int index = 0;
    for (const Json& object : host.Inspect(name)) {
      if (object["name"] != name || object["path"].AsString().find(piece) == std::string::npos) continue;
      if (std::abs(object["position"].AsArray()[0].AsFloat() / scale_ - 360) < 2) return index;
      ++index;
    }
    return -1;
  }

  /// Which page dot under `piece` shows its selected look; -1 for none or several.
  int DotOn(const std::string& piece) {
    int on = -1, index = 0;
    for (const Json& object : host.Inspect("On")) {
      if (object["name"] != "On" || object["path"].AsString().find(piece) == std::string::npos) continue;
      if (object["scale"].AsArray()[0].AsFloat() / scale_ > 0.3f) on = on == -1 ? index : -2;
      ++index;
    }
    return on < 0 ? -1 : on;
  }

  /// Where the screen is kept under the case's name, for a person to look at.
  std::filesystem::path PictureFile(const std::string& what) {
    return std::filesystem::current_path() / fmt::format("palace_{}_{}.png", GetParam(), what);
  }
  void Picture(const std::string& what) { host.Send({{"screenshot", PictureFile(what).string()}}); }

  /// The placed model, as the console sees it.
  Json Model() {
    for (const Json& object : host.Inspect("ARMap_Object")) {
      if (object["name"].AsString().starts_with("ARMap_Object")) return object;
    }
    return Json::Object({});
  }

  void Drag(Vec2 from, Vec2 to) {
    Touch({from});
    host.Step(3);
    for (int frame = 1; frame <= 10; ++frame) {
      Touch({Lerp(from, to, frame / 10.0f)});
      host.Step(1);
    }
    Touch({});
    host.Step(kSecond);
  }

  /// From the anchor to the end of the set-up.
  void Placed() {
    if (!selected_) Select();
    host.Wait("OnContentActivate");
    host.Step(4 * kSecond + 20);
  }

 private:
  bool selected_ = false;

 protected:
  const float scale_;  ///< Of the phone's screen to the default one.
};

/// The photo tab's rim is a line a few pixels wide, which a smaller screen would blur: this case draws at full size,
/// and only until it has looked at the rim; what the tabs and the panels then do is the next case's, on the smaller
/// screen.
class PalaceMapFullSize : public PalaceMap {
 protected:
  PalaceMapFullSize() : PalaceMap(1) {}
};

TEST_P(PalaceMapFullSize, StandsOnTheFloorWithItsPinsAndThePhotoTabsRim) {
  Placed();
  EXPECT_TRUE(Active("TabBar"));
  EXPECT_EQ(ActiveUnder("Pin(Clone)", "/InfoPins/"), 4);
  EXPECT_EQ(ActiveUnder("Pin(Clone)", "/PhotoPins/"), 0);  // their parent is hidden
  EXPECT_TRUE(Active("PlayerIcon"));                       // the phone's fix lies inside the palace's box
  EXPECT_EQ(ActiveUnder("Marker", "/Person/"), 1);

  // The photo tab's rim: the map's red for a Korean host, the tab's own violet otherwise.
  Picture("map");
  const Image screen = DecodeImage(ReadFile(PictureFile("map")));
  int red = 0, violet = 0;
  for (int y = 130; y < 200; ++y) {
    for (int x = 10; x < 190; ++x) {
      const Pixel p = screen.At(x, y);
      red += p.r > 150 && p.g < 80 && p.b < 80;
      violet += p.b > p.r + 20 && p.r > p.g + 15;
    }
  }
  EXPECT_GT(GetParam() == std::string("kr") ? red : violet, 100);
  EXPECT_EQ(GetParam() == std::string("kr") ? violet : red, 0);
}

TEST_P(PalaceMap, ItsPinsTabsAndPanelsOpenAndClose) {
  Placed();
  host.TakeCallbacks();
  Tap(kHallPin);
  host.Step(kSecond);
  EXPECT_THAT(UiStatus(), ElementsAre("ST"));
  EXPECT_GT(ScreenY("InfoPanel"), 200);                                        // raised
  EXPECT_EQ(ActiveUnder("BannerTemplate(Clone)", "StripTemplate(Clone)"), 5);  // two videos, three banners
  EXPECT_EQ(ActiveUnder("DotTemplate(Clone)", "BannerDots"), 5);
  Picture("info");

  Tap(kBanner);
  host.Step(kSecond / 2);
  EXPECT_THAT(UiStatus(), ElementsAre("HA"));
  EXPECT_TRUE(Active("ViewerTop"));
  EXPECT_GE(ActiveUnder("PageTemplate(Clone)", "ViewerContent"), 2);
  Picture("viewer");
  Tap(kViewerClose);
  host.Step(5);
  EXPECT_THAT(UiStatus(), ElementsAre("ST"));
  EXPECT_FALSE(Active("ViewerTop"));

  Tap(kInfoClose);
  host.Step(kSecond);
  EXPECT_THAT(UiStatus(), ElementsAre("SA"));
  EXPECT_LT(ScreenY("InfoPanel"), -200);

  Tap({kTabX[0], kTabRow});
  host.Step(kSecond);
  EXPECT_EQ(ActiveUnder("Pin(Clone)", "/PhotoPins/"), 2);
  EXPECT_EQ(ActiveUnder("Pin(Clone)", "/InfoPins/"), 0);
  Picture("photo");

  Tap({kTabX[2], kTabRow});
  host.Step(kSecond);
  EXPECT_EQ(ActiveUnder("Pin(Clone)", "/AmenityPins/"), 5);

  host.TakeCallbacks();
  Tap({kTabX[3], kTabRow});
  host.Step(2 * kSecond);
  EXPECT_THAT(UiStatus(), Contains("ST"));  // the route has been drawn, and the course panel rises
  EXPECT_EQ(ActiveUnder("StepTemplate(Clone)", "CourseSteps"), 3);
  EXPECT_EQ(ActiveUnder("CourseTabTemplate(Clone)", "CourseTabs"), 2);
  Picture("course");

  Tap(kFloor);  // beside the pins: the panels go down
  host.Step(kSecond);
  EXPECT_THAT(UiStatus(), Contains("SA"));
}

TEST_P(PalaceMap, ALostAnchorResetsAndTheNextOneBringsAFreshMap) {
  Placed();
  Tap(kHallPin);
  host.Step(kSecond);
  host.Send({{"device", Json::Object({{"now", Json::Object({{"anchors", "Stopped"}})}})}});
  host.Wait("OnContentDeactivate");
  host.Step(5);
  EXPECT_FALSE(Active("TabBar"));
  EXPECT_LT(ScreenY("InfoPanel"), -200);

  Placed();
  EXPECT_TRUE(Active("TabBar"));
  EXPECT_EQ(ActiveUnder("Pin(Clone)", "/InfoPins/"), 4);
  host.TakeCallbacks();
  Tap(kHallPin);
  host.Step(kSecond);
  EXPECT_THAT(UiStatus(), ElementsAre("ST"));
}

TEST_P(PalaceMap, SwipesPageTheBannersAndTheViewerWithTheirDots) {
  Placed();
  Tap(kHallPin);
  host.Step(kSecond);
  EXPECT_EQ(Centred("BannerTemplate(Clone)", "StripTemplate(Clone)"), 0);
  EXPECT_EQ(DotOn("BannerDots"), 0);

  Swipe(kBanner.y);
  EXPECT_EQ(Centred("BannerTemplate(Clone)", "StripTemplate(Clone)"), 1);
  EXPECT_EQ(DotOn("BannerDots"), 1);
  Picture("info_swiped");

  Tap(kBanner);  // the second banner opens the viewer on itself
  host.Step(kSecond);
  EXPECT_EQ(Centred("PageTemplate(Clone)", "ViewerContent"), 1);
  EXPECT_EQ(DotOn("ViewerDots"), 1);
  Swipe(kViewerRow);
  EXPECT_EQ(Centred("PageTemplate(Clone)", "ViewerContent"), 2);
  EXPECT_EQ(DotOn("ViewerDots"), 2);
  Picture("viewer_swiped");
  Swipe(kViewerRow, -1);
  EXPECT_EQ(Centred("PageTemplate(Clone)", "ViewerContent"), 1);
  EXPECT_EQ(DotOn("ViewerDots"), 1);
}

TEST_P(PalaceMap, APhotoPinOpensItsGridAndAPhotoOpensTheViewerOnIt) {
  Placed();
  Tap({kTabX[0], kTabRow});
  host.Step(kSecond);
  EXPECT_GE(ActiveUnder("Guardian", "/PhotoPins/"), 1);  // the figure beside one photo pin
  host.TakeCallbacks();
  Tap(kPondPin);
  host.Step(kSecond);
  EXPECT_THAT(UiStatus(), ElementsAre("ST"));
  EXPECT_GT(ScreenY("PhotoPanel"), 200);
  const std::vector<Vec2> photos = Positions("PhotoThumbTemplate(Clone)", "/Gallery/");
  ASSERT_EQ(photos.size(), 3u);
  Picture("photo_panel");

  Tap(photos[2]);
  host.Step(kSecond);
  EXPECT_TRUE(Active("ViewerTop"));
  EXPECT_EQ(ActiveUnder("PageTemplate(Clone)", "ViewerContent"), 2);  // the third and its neighbour
  EXPECT_EQ(Centred("PageTemplate(Clone)", "ViewerContent"), 2);
  EXPECT_EQ(DotOn("ViewerDots"), 2);
  Picture("photo_viewer");
}

TEST_P(PalaceMap, WithoutItsCourseRecordTheMapSaysSoAndTheTabsStillWork) {
  Select({"palace_map.vop", "info_1_gate.vop", "info_2_hall.vop", "info_3_rear.vop", "info_4_pavilion.vop",
          "info_5_pines.vop", "photo_1_pond.vop", "photo_2_steps.vop", "amenities.vop"});
  Placed();
  EXPECT_THAT(host.Errors(), Contains(HasSubstr("there is no course record: no pin can be built")));
  EXPECT_TRUE(Active("TabBar"));
  EXPECT_EQ(ActiveUnder("Pin(Clone)", "/InfoPins/"), 0);  // the pin template is the course record's
  Tap({kTabX[0], kTabRow});
  host.Step(kSecond);
  EXPECT_TRUE(Active("PhotoTabSelected"));
  EXPECT_FALSE(Active("InfoTabSelected"));
  for (const float x : kTabX) {
    Tap({x, kTabRow});
    host.Step(kSecond);
  }
  host.TakeCallbacks();
  Tap(kHallPin);
  host.Step(kSecond);
  EXPECT_THAT(UiStatus(), IsEmpty());
  Picture("no_course");
  EXPECT_EQ(host.Quit(), 0);
}

TEST_P(PalaceMap, TheSecondCourseKeepsThePanelAndAStepOpensItsStop) {
  Placed();
  Tap({kTabX[3], kTabRow});
  host.Step(kSecond / 2);
  Picture("route_half");
  const Image drawing = host.Screenshot();  // the route's orange over the paths
  const auto orange = [](Pixel p) { return p.r > 230 && p.g > 90 && p.g < 130 && p.b < 80; };
  EXPECT_GT(test::AtFullSize(static_cast<int>(std::ranges::count_if(drawing.Pixels(), orange)), drawing), 150);
  host.Step(kSecond);
  Picture("route_whole");
  host.Step(kSecond / 2);
  const float panel = ScreenY("CoursePanel");
  Tap(kSecondCourseTab);
  host.Step(2 * kSecond);
  EXPECT_EQ(ActiveUnder("StepTemplate(Clone)", "CourseSteps"), 2);
  EXPECT_NEAR(ScreenY("CoursePanel"), panel, 1);
  Picture("course_second");

  host.TakeCallbacks();
  Tap(kSecondStep);
  host.Step(kSecond);
  EXPECT_GT(ScreenY("InfoPanel"), 200);  // the stop's panel
  Picture("course_step");
}

TEST_P(PalaceMap, OneFingerBesideTurnsOneOnTheGroundMovesAndTwoScale) {
  Placed();
  const Json before = Model();
  Drag(kFloorBelow, kFloorBelow + Vec2(200, 0));
  const Json turned = Model();
  EXPECT_GT(std::abs(turned["eulerAngles"].AsArray()[1].AsFloat() - before["eulerAngles"].AsArray()[1].AsFloat()), 5);
  EXPECT_THAT(turned["position"].AsArray()[0].AsFloat(), FloatNear(before["position"].AsArray()[0].AsFloat(), 1e-3f));

  Drag(kLawn, kLawn + Vec2(120, 0));
  const Json moved = Model();
  EXPECT_GT(std::abs(moved["position"].AsArray()[0].AsFloat() - turned["position"].AsArray()[0].AsFloat()), 0.05f);
  EXPECT_FLOAT_EQ(moved["position"].AsArray()[1].AsFloat(), turned["position"].AsArray()[1].AsFloat());

  Touch({{260, 360}, {460, 360}});
  host.Step(3);
  for (int frame = 1; frame <= 10; ++frame) {
    Touch({{260 - 10.0f * frame, 360}, {460 + 10.0f * frame, 360}});
    host.Step(1);
  }
  Touch({});
  host.Step(kSecond);
  EXPECT_GT(Model()["scale"].AsArray()[0].AsFloat(), moved["scale"].AsArray()[0].AsFloat() * 1.1f);
  Picture("manipulated");
}

TEST_P(PalaceMap, WithLocationOffNeitherThePersonNorItsIconShows) {
  host.Send({{"device", Json::Object({{"location", Json::Object({{"enabled", false}})}})}});
  Placed();
  EXPECT_FALSE(Active("PlayerIcon"));
  EXPECT_EQ(ActiveUnder("Marker", "/Person/"), 0);
  EXPECT_EQ(ActiveUnder("Pin(Clone)", "/InfoPins/"), 4);
}

INSTANTIATE_TEST_SUITE_P(Languages, PalaceMap, Values("kr", "en"));
INSTANTIATE_TEST_SUITE_P(Languages, PalaceMapFullSize, Values("kr", "en"));

}  // namespace
}  // namespace quorva
