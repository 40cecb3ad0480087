/*
 * These tests run the narration and video contents in a console and act as the host and the
 * visitor. The fixture answers the requests for texts, finds the spot buttons on the screen and
 * taps them. One test follows the narrations to completion, one moves the guide with the offset
 * panel and reads the saved file, and one checks the video handed over at the start. Callbacks are
 * compared as text, with their order where it matters.
 */
#include "tests/content/sitetour/trail/console/trail_console.h"
#include "tests/support/temp_folder.h"

namespace quorva {
namespace {

using namespace testing;

class TrailNarrationConsole : public TrailConsole {
 protected:
  TrailNarrationConsole() {
    for (const auto& [id, text] :
         std::vector<std::pair<const char*, const char*>>{{"spot_gate", "창의문"},
                                                          {"spot_gate_sub", "북서쪽을 지키던 문"},
                                                          {"spot_gate_desc", "창의문 설명"},
                                                          {"spot_wall", "한양도성"},
                                                          {"spot_wall_sub", "능선을 따라 이어진 성곽"},
                                                          {"spot_wall_desc", "한양도성 설명"},
                                                          {"spot_pine", "소나무 숲"},
                                                          {"spot_pine_sub", "오래 지켜 온 숲"},
                                                          {"spot_pine_desc", "소나무 숲 설명"}}) {
      // Each answer is tied to one text id. They are sent before a test enters the content, so
      // they are ready when it asks.
      host.Send({{"answer", "OnGetGlobalText"}, {"arg", id}, {"value", text}});
    }
  }

  /// The names on the buttons of the spots, by the order of the package: gate, wall, pine. A button's position is
  /// its bottom; the name stands 64 to 116 units of a 1920-unit screen above it.
  std::vector<Vec2> Buttons(int screenHeight) {
    std::vector<Vec2> buttons;
    for (const Json& button : host.Inspect("SpotButton")) {
      // The offset of 90 is the middle of the name's range from 64 to 116 and grows with the
      // screen: 90 pixels at a height of 1920, 45 at 960.
      const Json::Array& at = button["position"].AsArray();
      buttons.emplace_back(at[0].AsDouble(), at[1].AsDouble() + 90.0 * screenHeight / 1920);
    }
    return buttons;
  }
  void Tap(Vec2 at) {
    // The finger stays down for two steps, and the empty list then lifts it. The last step lets
    // the release take effect before a test looks at the result.
    host.Touch({at});
    host.Step(2);
    host.Touch({});
    host.Step(1);
  }
  std::vector<std::string> Sounds() {
    std::vector<std::string> names;
    // The search takes part of a name, so "_Sound" finds "nar_gate_Sound".
    for (const Json& sound : host.Inspect("_Sound")) names.push_back(sound["name"].AsString());
    return names;
  }
};

TEST_F(TrailNarrationConsole, TheGuideLandsOffersThreeSpotsAndATappedOnesNarrationCompletesTheContent) {
  Enter("trail-nar");
  const std::vector<std::string> started = host.TakeCallbacks();
  const auto start = std::ranges::find(started, "onStartContent(FNW-NAR)");
  EXPECT_NE(start, started.end());
  // The search begins at the start call, so an intro reported before it does not count.
  EXPECT_NE(std::find(start, started.end(), "onIntroComplete(FNW-NAR,)"), started.end());  // After the start.
  host.Wait("onImageTrackingSuccess", 60);
  // The buttons must not be there as soon as the guide has landed. They are looked for again eight
  // seconds later.
  EXPECT_THAT(host.Inspect("SpotButton"), IsEmpty());
  host.Step(8 * kSecond);
  const Image screen = Picture("trail_narration_spots.png");
  const std::vector<Vec2> buttons = Buttons(screen.Height());
  ASSERT_EQ(buttons.size(), 3u);
  for (const Vec2& button : buttons) {  // Over the room, in its upper half.
    EXPECT_GT(button.x, 0);
    EXPECT_LT(button.x, screen.Width());
    // Heights count from the bottom of the screen, so the upper half is above half the height.
    EXPECT_GT(button.y, screen.Height() / 2);
    EXPECT_LT(button.y, screen.Height());
  }

  Tap(buttons[0]);
  EXPECT_THAT(host.TakeCallbacks(), Contains("onSetActiveDescription(true,창의문 설명)"));
  host.Step(kSecond);
  EXPECT_THAT(Sounds(), ElementsAre("nar_gate_Sound"));
  Picture("trail_narration_gate.png");

  // Tapped while the gate's narration is still playing. The wall's sound must replace it, not play
  // beside it.
  Tap(buttons[1]);
  EXPECT_THAT(host.TakeCallbacks(), Contains("onSetActiveDescription(true,한양도성 설명)"));
  host.Step(kSecond);
  EXPECT_THAT(Sounds(), ElementsAre("nar_wall_Sound"));
  Picture("trail_narration_wall.png");
  // Cutting the first narration short must not count as hearing it to the end.
  EXPECT_THAT(host.TakeCallbacks(), Not(Contains(HasSubstr("onCompleteContent"))));

  host.Wait("onCompleteContent", 60);
  EXPECT_THAT(host.TakeCallbacks(), Contains("onCompleteContent(FNW-NAR,0)"));
  EXPECT_THAT(Sounds(), IsEmpty());

  // Tapping the spot that is already chosen sends the same text with false, which closes the
  // description. The positions are read anew for this tap.
  Tap(Buttons(screen.Height())[1]);
  EXPECT_THAT(host.TakeCallbacks(), Contains("onSetActiveDescription(false,한양도성 설명)"));
  EXPECT_EQ(host.Quit(), 0);
}

TEST_F(TrailNarrationConsole, InOffsetTestModeThePanelNudgesTheGuideAndSavesIntoTheHostsFolder) {
  Enter("trail");  // The bridge is there once a trail content is.
  // The switch is set in the first content and must still hold in the next one, as nothing sets it
  // again there.
  Trail("OnSetOffsetTest", "y");
  Trail("OnFinishContent");
  Enter("trail-nar");
  // The content asks for the folder itself, so the answer waits for that request. The folder
  // object has to live until the saved file has been read.
  host.Wait("onGetDownloadPath");
  const test::TempFolder downloads;
  Trail("OnGetDownloadPath", downloads.Path().string());
  host.Step(5 * kSecond);
  const Image before = Picture("trail_tuning_before.png");
  const auto guideHeight = [&] { return host.Inspect("GuidePreset(Clone)")[0]["position"].AsArray()[1].AsDouble(); };
  const double start = guideHeight();

  const Json::Array up = host.Inspect("YUp")[0]["position"].AsArray();  // Its left edge, half-way up.
  // Touches 10 units to the right of the button's left edge on a 640-unit screen, so 30 pixels at
  // a height of 1920.
  host.Touch(
      {{static_cast<float>(up[0].AsDouble()) + 10.0f * before.Height() / 640, static_cast<float>(up[1].AsDouble())}});
  // Holding the button keeps moving the guide: 30 steps raise it by 0.3, or 0.01 a step on
  // average.
  host.Step(30);
  host.Touch({});
  host.Step(2);
  Picture("trail_tuning_after.png");
  EXPECT_NEAR(guideHeight() - start, 0.3, 1e-3);

  const Json::Array save = host.Inspect("OffsetSave")[0]["position"].AsArray();  // Its top left.
  // The position is the top left corner, so the tap goes 20 units right and 15 down, which is 40
  // and 30 pixels at a height of 1280.
  Tap({static_cast<float>(save[0].AsDouble()) + 20.0f * before.Height() / 640,
       static_cast<float>(save[1].AsDouble()) - 15.0f * before.Height() / 640});
  const Json saved = Json::Parse(ReadTextFile(downloads.Path() / "FNW-NAR_AnchorOffsetData.json"));
  const Json& guide = saved["offsetInfos"].AsArray().at(0);
  EXPECT_EQ(guide["name"], "GuidePreset(Clone)");
  // The file holds the offset of 0.3 and not the guide's height in the scene, which is why the
  // check above subtracts the starting height.
  EXPECT_NEAR(guide["position"]["y"].AsDouble(), 0.3, 1e-3);
  std::vector<std::string> keys;
  for (const auto& [key, value] : guide.AsObject()) keys.push_back(key);
  // The order of the keys is part of the check, so adding, dropping or moving a field in the saved
  // file fails here.
  EXPECT_THAT(keys, ElementsAre("name", "position", "eulerAngles", "scale"));
  EXPECT_EQ(host.Quit(), 0);
}

TEST_F(TrailConsole, TheVideoSceneHandsTheHostItsPackagedFileAfterTheStart) {
  Enter("trail-vid");
  host.Step(2);
  const std::vector<std::string> calls = host.TakeCallbacks();
  const auto start = std::ranges::find(calls, "onStartContent(FNW-VID)");
  ASSERT_NE(start, calls.end());
  // Searching from the start call onwards makes the order part of the check: an intro sent earlier
  // would not be found.
  const auto intro =
      std::find_if(start, calls.end(), [](const std::string& call) { return call.starts_with("onIntroComplete("); });
  ASSERT_NE(intro, calls.end());
  const Json::Array arguments = TrailCall("onIntroComplete");
  EXPECT_EQ(arguments.at(0), "FNW-VID");
  EXPECT_THAT(arguments.at(1).AsString(), EndsWith("ridge_dawn.mp4"));
  // The size check also proves that the file exists, since file_size throws for a missing one.
  EXPECT_GT(std::filesystem::file_size(arguments.at(1).AsString()), 10'000u);
  EXPECT_EQ(host.Quit(), 0);
}

}  // namespace
}  // namespace quorva
