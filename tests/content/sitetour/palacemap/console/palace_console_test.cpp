#include <gmock/gmock.h>

#include <filesystem>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/console_player.h"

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
constexpr float kTabRow = 1117;
constexpr float kTabX[] = {98, 272, 446, 620};

/// The real player on the palace package, as a host drives it.
class PalaceMap : public TestWithParam<const char*> {
 protected:
  PalaceMap() : host({"--screen", "720x1280"}) {
    host.Send({{"answer", "OnGetSystemLanguage"}, {"value", GetParam()}});
    host.Call("UnityBaseStreamStart", "develop");
    host.Wait("OnBaseStreamComplete");
    host.Call("SetNativeTopUIArea", "120");
    const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
    const Json node =
        *std::ranges::find_if(menu["NodeDataset"].AsArray(), [](const Json& n) { return n["id"] == "palace"; });
    for (const auto& [call, answer] : {std::pair("ContentQELDownload", "OnQELDownloadSuccess"),
                                       {"ContentNodeSelect", "OnContentEnterStreamComplete"},
                                       {"ContentNodeEventSelect", "OnNodeEventSuccess"}}) {
      host.Call(call, node.Dump());
      host.Wait(answer);
    }
  }

  void Tap(Vec2 at) {
    host.Touch({at});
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
      if (object["name"] == name) return object["position"].AsArray()[1].AsFloat();
    }
    return -1;
  }

  void Picture(const std::string& what) {
    host.Send({{"screenshot",
                (std::filesystem::current_path() / fmt::format("palace_{}_{}.png", GetParam(), what)).string()}});
  }

  /// From the anchor to the end of the set-up.
  void Placed() {
    host.Wait("OnContentActivate");
    host.Step(4 * kSecond + 20);
  }

  test::ConsolePlayer host;
};

TEST_P(PalaceMap, StandsOnTheFloorWithItsPinsTabsAndPanels) {
  Placed();
  EXPECT_TRUE(Active("TabBar"));
  EXPECT_EQ(ActiveUnder("Pin(Clone)", "/InfoPins/"), 4);
  EXPECT_EQ(ActiveUnder("Pin(Clone)", "/PhotoPins/"), 0);  // their parent is hidden
  EXPECT_TRUE(Active("PlayerIcon"));                       // the phone's fix lies inside the palace's box
  Picture("map");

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

INSTANTIATE_TEST_SUITE_P(Languages, PalaceMap, Values("kr", "en"));

}  // namespace
}  // namespace quorva
