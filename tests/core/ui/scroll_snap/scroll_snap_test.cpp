/*
 * Drives a paging scroll view by simulated touches and direct calls, and checks which panel comes
 * to rest in the middle. Open fills placeholders in a JSON scene and spawns it afresh, a test then
 * swipes, taps or edits the strip, and Settled waits and names the centred panel. Panels are 400
 * units wide with gaps of 100, so neighbours lie 500 apart; many of the expected figures follow
 * from that.
 */
#include "core/ui/scroll_snap/corvanel_custom.h"
#include "core/ui/scroll_snap/register_types.h"
#include "platform/base/text.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"
#include "tests/support/touch/touch.h"

namespace quorva::core {
namespace {

using namespace test;
using testing::ElementsAre;

// The middle of a screen of 720 x 1280 pixels.
constexpr Vec2 kCenter(360, 640);

/// A view of 400 x 200 units in the middle of the screen, with two buttons and three dots.
constexpr std::string_view kPager = R"({
  "name": "Canvas",
  "components": [
    {"$type": "Canvas"},
    {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [WIDTH, 1920]}],
  "children": [
    {"name": "Pager",
     "components": [
       {"$type": "RectTransform", "sizeDelta": [400, 200]}, {"$type": "UiImage"},
       {"$type": "ScrollRect", "content": "Content"},
       {"$type": "CorvanelCustom", "previousButton": "Previous", "nextButton": "Next", "pagination": "Dots" SETTINGS}],
     "children": [{"name": "Content", "components": [{"$type": "RectTransform"}], "children": [
       {"name": "Hidden", "active": false} PANELS]}]},
    {"name": "Previous", "components": [
      {"$type": "RectTransform", "anchoredPosition": [-200, 300]}, {"$type": "UiImage"}, {"$type": "Button"}]},
    {"name": "Next", "components": [
      {"$type": "RectTransform", "anchoredPosition": [200, 300]}, {"$type": "UiImage"}, {"$type": "Button"}]},
    {"name": "Dots", "components": [{"$type": "RectTransform", "anchoredPosition": [0, -300]}], "children": [
      {"name": "Dot0", "components": [
        {"$type": "RectTransform", "anchoredPosition": [-120, 0]}, {"$type": "UiImage"}, {"$type": "Toggle"}]},
      {"name": "Dot1", "components": [{"$type": "RectTransform"}, {"$type": "UiImage"}, {"$type": "Toggle"}]},
      {"name": "Dot2", "components": [
        {"$type": "RectTransform", "anchoredPosition": [120, 0]}, {"$type": "UiImage"}, {"$type": "Toggle"}]}]}]
})";

class ScrollSnap : public SceneTest {
 protected:
  ScrollSnap() { RegisterScrollSnapTypes(); }

  /// The panels are named "P0", "P1", ... At the default width a unit is a pixel.
  void Open(int count, const std::string& settings = "", int referenceWidth = 720) {
    std::string panels;
    for (int i = 0; i < count; ++i) {
      // Every panel starts with a comma because the inactive Hidden child always comes before it
      // in the list. The doubled braces are fmt's escape for single ones.
      panels += fmt::format(
          R"(, {{"name": "P{}", "components": [{{"$type": "RectTransform"}}, {{"$type": "UiImage"}}]}})", i);
    }
    const std::string json = Replace(Replace(kPager, "PANELS", panels), "WIDTH", std::to_string(referenceWidth));
    // A test may open several strips in turn. The old scene goes first, so that a lookup by name
    // cannot meet a panel of the previous strip.
    DestroyImmediate(root);
    root = Spawn(Replace(json, "SETTINGS", settings.empty() ? "" : ", " + settings));
    pager = Get<CorvanelCustom>("Pager");
    Step(2);
  }

  /// Slightly aslant, as a finger moves.
  void Swipe(Vec2 by) { Drag(kCenter - by / 2.0f, kCenter + by / 2.0f + 10.0f); }

  /// The name of the panel that comes to rest in the middle.
  std::string Settled() {
    StepSeconds(2);
    for (const Ref<SceneObject> panel : pager->Panels()) {
      // The panel counts as centred within one pixel. If the strip stops between panels the result
      // is "none", which fails any comparison with a panel's name.
      if (Distance(ScreenPointOf(panel), kCenter) < 1) return panel->Name();
    }
    return "none";
  }

  Ref<SceneObject> root;
  Ref<CorvanelCustom> pager;
};

TEST_F(ScrollSnap, LaysOutTheActiveChildrenAroundTheStartingPanel) {
  Open(3, R"("startingPanel": 1, "leftMargin": 30, "rightMargin": 10)");
  // Hidden is a fourth child of the content but is inactive, so it is not a panel.
  EXPECT_EQ(pager->NumberOfPanels(), 3);
  // Three panels and two gaps: 3 * 400 + 2 * 100 = 1400.
  EXPECT_THAT(pager->Content()->Size(), Near(Vec2(1400, 200)));
  // The margins come off the panel's width: 400 - 30 - 10 = 360. Their difference shifts the pivot
  // as well, to 0.5 - 20 / 800 = 0.475.
  EXPECT_THAT(Get<RectTransform>("P0")->Size(), Near(Vec2(360, 200)));
  EXPECT_THAT(Get<RectTransform>("P0")->Pivot(), Near(Vec2(0.475f, 0.5f)));
  EXPECT_THAT(Vec2(Get("P2")->Position()), Near(kCenter + Vec2(500, 0), 0.01f));
}

TEST_F(ScrollSnap, ASwipeSelectsByTheSnapTarget) {
  // Nearest changes panel beyond half the distance of 500: a swipe of 120 falls back, one of 380
  // goes on. Next follows the direction however short the swipe, unless it is slower than the
  // minimum speed. Previous returns to the panel that the swipe left.
  const std::tuple<const char*, Vec2, const char*> cases[] = {
      {R"("snapTarget": "Nearest")", {-120, 0}, "P1"},
      {R"("snapTarget": "Nearest")", {-380, 0}, "P2"},
      {R"("snapTarget": "Next")", {-120, 0}, "P2"},
      {R"("snapTarget": "Next")", {120, 0}, "P0"},
      {R"("snapTarget": "Next", "minimumSwipeSpeed": 5000)", {120, 0}, "P1"},
      {R"("snapTarget": "Previous")", {-380, 0}, "P1"},
      {R"("snapTarget": "Next", "movementAxis": "Vertical")", {0, -100}, "P2"},
      {R"("snapTarget": "Next", "swipeGestures": false)", {-380, 0}, "P1"},
  };
  for (const auto& [settings, by, expected] : cases) {
    Open(3, std::string(R"("startingPanel": 1, )") + settings);
    Swipe(by);
    EXPECT_EQ(Settled(), expected) << settings << " by " << ToString(by);
  }
}

TEST_F(ScrollSnap, CoastsDownToTheThresholdBeforeSelecting) {
  Open(6, R"("thresholdSnappingSpeed": 200)");
  int selecting = 0;
  std::vector<int> arrivals;
  pager->onPanelSelecting.Connect([&] { ++selecting; });
  pager->onPanelChangedInt.Connect([&](int panel) { arrivals.push_back(panel); });
  // Inertia lets the strip run on by itself after the push, with no finger on it.
  pager->GetScrollRect()->inertia = true;
  pager->AddVelocity({-2200, 0});
  // P2 lies 1000 units along, so the strip has passed P1 without stopping there.
  EXPECT_EQ(Settled(), "P2");
  // The selecting event repeats while the strip is still moving, whereas the arrival is reported
  // once, for the final panel.
  EXPECT_GT(selecting, 20);
  EXPECT_THAT(arrivals, ElementsAre(2));
}

TEST_F(ScrollSnap, ButtonsAndDotsPageAndStayInStep) {
  Open(3);
  // At either end a button has nowhere to go, and the strip stays where it is.
  Tap(Named("Previous"));
  EXPECT_EQ(Settled(), "P0");
  Tap(Named("Next"));
  EXPECT_EQ(Settled(), "P1");
  Tap(Named("Dot2"));
  EXPECT_EQ(Settled(), "P2");
  Tap(Named("Next"));
  EXPECT_EQ(Settled(), "P2");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pager->Toggles()[i]->IsOn(), i == 2);
    // The current panel's dot is on and cannot be pressed, so a tap cannot switch it off.
    EXPECT_EQ(pager->Toggles()[i]->interactable, i != 2);
  }
}

TEST_F(ScrollSnap, WrapsAroundOnAScaledCanvas) {
  Open(3, R"("infinitelyScroll": true, "infiniteScrollingEndSpacing": 0.25, "snapTarget": "Next")", 1080);
  // A reference width of 1080 on 720 pixels makes a pixel 1.5 units. The end spacing of 0.25 * 400
  // = 100 equals the normal gap, so the last panel waits 500 units to the left of the first.
  EXPECT_THAT(ScreenPointOf(Named("P2")), Near(kCenter - Vec2(500 / 1.5f, 0), 0.1f));
  // Each swipe to the right goes one panel back. The fourth crosses the seam again, from P0 to P2.
  for (const char* expected : {"P2", "P1", "P0", "P2"}) {
    Swipe({100, 0});
    EXPECT_EQ(Settled(), expected);
  }
}

TEST_F(ScrollSnap, EffectsFollowTheDisplacement) {
  Open(2, R"("transitionEffects": [
    {"Label": "localScale.y", "Function": [[0, 1], [500, 0.5]]},
    {"Label": "localRotation.z", "Function": [[0, 0], [500, 20]]},
    {"Label": "color.a", "Function": [[-500, 0.25], [0, 1]]},
    {"Label": "unknown"}])");
  // The functions are lists of displacement and value. P1 rests at 500, where the height is halved
  // and the turn is 20 degrees. The unknown label changes nothing.
  EXPECT_THAT(Get("P1")->LocalScale(), Near(Vec3(1, 0.5f, 1)));
  EXPECT_THAT(Get("P1")->LocalRotation(), Near(Euler(0, 0, 20), 0.1f));
  Swipe({-380, 0});
  EXPECT_EQ(Settled(), "P1");
  EXPECT_THAT(Get("P1")->LocalScale(), Near(Vec3(1)));
  // P0 is now 500 to the left, at the negative end of the alpha function.
  EXPECT_NEAR(Get<Graphic>("P0")->color.a, 0.25f, 1e-3f);
}

TEST_F(ScrollSnap, AddingAndRemovingKeepTheViewWhereTheyCan) {
  Open(13, R"("startingPanel": 12)");
  // Removing and then adding in front shifts every index, but the view has to stay on the same
  // panel and not on the same number.
  pager->Remove(0);
  EXPECT_EQ(Settled(), "P12");
  pager->AddToFront(MakeAsset<Template>(SceneObject::CreateDormant("New")));
  EXPECT_EQ(Settled(), "P12");
  pager->RemoveFromBack();
  EXPECT_EQ(Settled(), "P2");

  // Twelve panels are left after one added and two removed, so 12 is just past the last index. The
  // call reports this and removes nothing.
  pager->Remove(12);
  EXPECT_THAT(TakeErrors(), ElementsAre("<b>[Corvanel]</b> Index must be an integer from 0 to 11."));
  pager->RemoveAll();
  // A tap on an empty strip must do no harm.
  Tap(Named("Next"));
  EXPECT_EQ(pager->NumberOfPanels(), 0);
}

TEST_F(ScrollSnap, ClampsStaleIndexesAndSkipsMissingDots) {
  // There are five panels for three dots, so two panels have no dot to switch. The starting index
  // 9 is brought down to 4.
  Open(5, R"("startingPanel": 9)");
  EXPECT_EQ(Settled(), "P4");
  Named("P4")->SetActive(false);
  // The strip learns of the deactivated panel through this set-up. Index 4 is then past the end
  // and becomes 3.
  pager->Setup(false, false);
  EXPECT_EQ(Settled(), "P3");
  pager->GoToPanel(-2);
  EXPECT_EQ(Settled(), "P0");
}

TEST_F(ScrollSnap, ResettingPutsMovedPanelsBackOnTheStartingPanel) {
  Open(3, R"("startingPanel": 1)");
  const Vec2 laidOut = Get<RectTransform>("P2")->AnchoredPosition();
  Swipe({-380, 0});
  EXPECT_EQ(Settled(), "P2");
  Get<RectTransform>("P2")->SetAnchoredPosition({0, 0});
  pager->ResetPanelPositions();
  EXPECT_THAT(Get<RectTransform>("P2")->AnchoredPosition(), Near(laidOut));
  // The target changes at once, before any time has passed for the strip to move.
  EXPECT_EQ(pager->TargetPanel(), 1);
  EXPECT_EQ(Settled(), "P1");

  DestroyImmediate(Named("P0"));
  EXPECT_NO_THROW(pager->ResetPanelPositions());  // a strip whose panels died waits for its next set-up
  pager->Setup(true, true);
  EXPECT_EQ(pager->NumberOfPanels(), 2);
  // The starting index is still 1, but with P0 gone that place belongs to P2.
  EXPECT_EQ(Settled(), "P2");
}

}  // namespace
}  // namespace quorva::core
