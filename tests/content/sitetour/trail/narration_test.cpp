/*
 * Checks the narration content from its widgets up to the whole scene. The first fixture drives
 * the spot markers and the narration button directly: data is delivered by a node, Show_UI or Init
 * builds the buttons, and taps are emitted on them by hand. The second fixture lets a guide's
 * clips lead instead, so that the outro brings up the spots and the end of the last clip completes
 * the content. Spawn requests are caught on the message bus and calls to the host through
 * TakeCalls.
 */
#include "content/sitetour/trail/narration/ar_narration_content_manager.h"
#include "content/sitetour/trail/narration/ar_narration_content_ui_controller.h"
#include "content/sitetour/trail/narration/world_spot_ui_controller.h"
#include "core/util/bones.h"
#include "platform/animation/register_types.h"
#include "platform/tween/register_types.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/register_types.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "shell/register_types.h"
#include "tests/content/sitetour/trail/trail_test.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"

namespace quorva::trail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The values here are the unselected look that the tests compare with: a 40 x 20 spot, spacing -50
// and a sub text of alpha 0. The line's own length of 50 is only a placeholder, replaced by
// lineUILength, while its offset of 10 stays and is added to the button's height.
constexpr const char* kMarker = R"({"name": "Marker", "components": [{"$type": "RectTransform"}], "children": [
    {"name": "Line", "components": [{"$type": "RectTransform", "anchoredPosition": [0, 10], "sizeDelta": [4, 50]}, {"$type": "UiImage"}]},
    {"name": "Btn", "components": [{"$type": "RectTransform"}, {"$type": "Button"}], "children": [
      {"name": "Spot", "components": [{"$type": "RectTransform", "sizeDelta": [40, 20]}, {"$type": "UiImage"}, {"$type": "VerticalLayoutGroup", "spacing": -50}]},
      {"name": "NameText", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]},
      {"name": "SubText", "components": [{"$type": "RectTransform"}, {"$type": "Text", "color": "#FFFFFF00"}]}]}]})";

/// Two spots, A with a line of 120 and B, on a canvas; the test answers each text id with "<id> text".
class TrailSpots : public TrailTest {
 protected:
  TrailSpots() {
    RegisterTweenTypes();
    shell::RegisterTypes();
    AddResource("marker.json", kMarker);
    AddResource("spots.json", R"({"$type": "Bug_SpotUIPropertyData", "m_VOPTag": "Bug_Spot_UI", "m_VOPData": {
        "spotBtnPrefab": "marker", "spotInfos": [
          {"lineUILength": 120, "nameId": "A", "subTextId": "A_sub", "DescriptionId": "A_desc"},
          {"lineUILength": 60, "nameId": "B", "subTextId": "B_sub", "DescriptionId": "B_desc"}]}})");
    texts_.Init("Texts", 0);
    // The reply is derived from the id, so a label that shows "A_sub text" proves which id was
    // asked for.
    texts_.Subscription_UniqueEventMessage<std::string>(
        core::C_Native::Req_U_GlobalText, [](Arguments args) { return args[0].As<std::string>() + " text"; });
    // The canvas starts at alpha 0, so a test can see that showing the spots fades it in. The four
    // colours differ from one another, which tells a line's colour from a text's and a selected
    // one from an unselected one.
    spots = Spawn(R"({"name": "Canvas", "components": [{"$type": "RectTransform", "sizeDelta": [1080, 1920]},
        {"$type": "CanvasGroup", "alpha": 0}, {"$type": "WorldSpotUIController", "onBtnColor": "#FF0000", "offBtnColor": "#0000FF",
         "onTextColor": "#FFFF00", "offTextColor": "#FFFFFF"}]})")
                ->GetComponent<WorldSpotUIController>();
  }

  void Deliver() { SendNode("FNW-NAR", "n", {}, {Resources::Require<core::IVOPDataProperty>("spots")}); }
  Ref<SceneObject> Marker(int index) { return Get("Canvas")->Child(index)->Owner(); }
  // The markers are copies of one prefab and share their part names, so the search is kept below
  // the marker of the given index. A search through the whole scene could return the other
  // marker's part.
  template <class T>
  Ref<T> Part(int index, std::string_view name) {
    return core::UtilFunctions::RecursiveFindBoneEqual(Marker(index)->GetTransform(), name)->Owner()->GetComponent<T>();
  }

  Ref<WorldSpotUIController> spots;
  std::vector<std::string> taps;

 private:
  core::MessageCustomer_Base texts_;
};

TEST_F(TrailSpots, ShowingBuildsTheMarkersOnceOnTheirLinesAndHandsTheirAnchorsToTheSpawner) {
  test::BusRecorder spawns({core::C_ARPlaneSpawn::Cb_ARSpawn});
  spots->Show_UI({spots, [this](Bug_SpotInfo info) { taps.push_back(info.nameId); }});
  EXPECT_EQ(Get("Canvas")->ChildCount(), 0);  // Nothing delivered, nothing shown.

  Deliver();
  // The second call must not build again: the count below stays at two markers, not four.
  spots->Show_UI({spots, [this](Bug_SpotInfo info) { taps.push_back(info.nameId); }});
  spots->Show_UI({spots, [this](Bug_SpotInfo info) { taps.push_back(info.nameId); }});
  ASSERT_EQ(Get("Canvas")->ChildCount(), 2);
  EXPECT_EQ(Part<RectTransform>(0, "Line")->SizeDelta(), Vec2(4, 120));
  // The button sits at the end of its line: the line's offset of 10 plus the length of 120 gives
  // 130.
  EXPECT_EQ(Part<RectTransform>(0, "Btn")->AnchoredPosition(), Vec2(0, 130));
  EXPECT_EQ(Part<Text>(0, "NameText")->text, "A text");
  EXPECT_EQ(Part<Text>(1, "SubText")->text, "B_sub text");
  // The anchor is named by the spot's nameId. It is not a direct child of the canvas, whose two
  // children are the markers.
  EXPECT_TRUE(Named("A"));
  Step(2);
  EXPECT_EQ(spawns.Count(core::C_ARPlaneSpawn::Cb_ARSpawn), 2);
  StepSeconds(1.1f);
  EXPECT_EQ(Get<CanvasGroup>("Canvas")->alpha, 1);
  EXPECT_TRUE(Get<CanvasGroup>("Canvas")->interactable);
}

TEST_F(TrailSpots, ATapSelectsASecondTapElsewhereMovesTheSelectionAndAgainDeselects) {
  Deliver();
  spots->Show_UI({spots, [this](Bug_SpotInfo info) { taps.push_back(info.nameId + std::to_string(info.index)); }});
  Part<Button>(0, "Btn")->onClick.Emit();
  // 0.6 s lets the selection's tweens run out, so exact end values can be compared. The spot grows
  // by half, from 40 x 20 to 60 x 30.
  StepSeconds(0.6f);
  EXPECT_EQ(spots->SelectedSpotId(), "A");
  EXPECT_EQ(Part<RectTransform>(0, "Spot")->SizeDelta(), Vec2(60, 30));
  EXPECT_EQ(Part<Text>(0, "SubText")->color.a, 1);
  EXPECT_EQ(Part<VerticalLayoutGroup>(0, "Spot")->spacing, 0);
  EXPECT_EQ(Part<UiImage>(0, "Line")->color, Color(1, 0, 0, 1));
  EXPECT_EQ(Part<Text>(0, "NameText")->color, Color(1, 1, 0, 1));

  Part<Button>(1, "Btn")->onClick.Emit();
  StepSeconds(0.6f);
  EXPECT_EQ(spots->SelectedSpotId(), "B");
  // Selecting B returns A to the sizes, spacing and alpha of the prefab, but its line takes
  // offBtnColor.
  EXPECT_EQ(Part<RectTransform>(0, "Spot")->SizeDelta(), Vec2(40, 20));
  EXPECT_EQ(Part<Text>(0, "SubText")->color.a, 0);
  EXPECT_EQ(Part<VerticalLayoutGroup>(0, "Spot")->spacing, -50);
  EXPECT_EQ(Part<UiImage>(0, "Line")->color, Color(0, 0, 1, 1));

  // Tapping the selected spot clears the selection in the same frame, so no time has to pass
  // before the check.
  Part<Button>(1, "Btn")->onClick.Emit();
  EXPECT_EQ(spots->SelectedSpotId(), "");
  // The callback also runs for the deselecting tap, hence "B2" twice, and the index it gets counts
  // from 1.
  EXPECT_THAT(taps, ElementsAre("A1", "B2", "B2"));
  // Moving from A to B sends no closing call for A; only the final deselection sends false, with
  // the text of the spot that was left.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("onSetActiveDescription(true,A_desc text)", "onSetActiveDescription(true,B_desc text)",
                          "onSetActiveDescription(false,B_desc text)"));
}

TEST_F(TrailSpots, TheNarrationButtonAnswersOnlyItsFirstTapAndStandsOverItsPoint) {
  test::BusRecorder spawns({core::C_ARPlaneSpawn::Cb_ARSpawn});
  Spawn(R"({"name": "NarRoot", "children": [
      {"name": "NarCanvas", "components": [{"$type": "RectTransform", "sizeDelta": [1080, 1920]}]},
      {"name": "Narration", "position": [0, 1.5, 2], "components": [
        {"$type": "ARNarrationContentUIController", "narBtnPrefab": "marker", "btnParent": "NarCanvas"}]}]})");
  const Ref<ARNarrationContentUIController> narration = Get<ARNarrationContentUIController>("Narration");
  int clicks = 0;
  // Init builds the button under btnParent and also a point object below the narration, which is
  // what the button follows on the screen.
  narration->Init({narration, [&clicks] { ++clicks; }});
  ASSERT_EQ(Get("NarCanvas")->ChildCount(), 1);
  const Ref<SceneObject> button = Get("NarCanvas")->Child(0)->Owner();
  const Ref<SceneObject> point = SceneObject::Find("NarWorldPosObj");
  ASSERT_TRUE(point);
  EXPECT_EQ(point->GetTransform()->Parent(), narration->GetTransform());
  Step(2);
  EXPECT_EQ(spawns.Count(core::C_ARPlaneSpawn::Cb_ARSpawn), 1);
  // Straight ahead of the camera: the middle of the canvas.
  EXPECT_THAT(button->GetComponent<RectTransform>()->AnchoredPosition(), test::Near(Vec2(0, 960), 0.5f));
  // Moving the narration carries its child point one metre sideways, and a single frame is enough
  // for the button to follow.
  narration->GetTransform()->SetPosition({1, 1.5, 2});
  Step();
  EXPECT_GT(button->GetComponent<RectTransform>()->AnchoredPosition().x, 100);

  const Ref<Button> tap = button->GetComponentInChildren<Button>();
  tap->onClick.Emit();
  tap->onClick.Emit();
  EXPECT_EQ(clicks, 1);
}

TEST_F(TrailSpots, TheAnchorsGoWithTheContent) {
  Deliver();
  // A null callback is accepted here, as no spot is tapped. The anchors live outside the canvas's
  // direct children, so the test checks that destroying the controller's object removes them too.
  spots->Show_UI(nullptr);
  Destroy(spots->Owner());
  Step();
  EXPECT_FALSE(SceneObject::Find("A"));
}

}  // namespace
}  // namespace quorva::trail

namespace quorva::trail {
namespace {

/// The guide plays "Outro" (1 s) and then "Intro_End" (1 s); the spots would be shown half a second into the outro.
class TrailNarration : public TrailTest {
 protected:
  TrailNarration() {
    RegisterAnimationTypes();
    RegisterTweenTypes();
    shell::RegisterTypes();
    for (const char* clip : {"Outro", "Intro_End"}) {
      AddResource(std::string(clip) + ".json", R"({"$type": "AnimationClip", "curves": [{"path": "", "property":
        "localPosition", "keys": [[0, 0, 0, 0], [1, 0, 1, 0]]}]})");
    }
    AddResource("guide.json", R"({"$type": "AnimatorController", "states": [
        {"name": "Outro", "clip": "Outro", "transitions": [{"to": "End", "exitTime": 1, "duration": 0}]},
        {"name": "End", "clip": "Intro_End"}]})");
    AddResource("preset.json", R"({"name": "Preset", "components": [{"$type": "AnimationEventController"}]})");
    AddResource("record.json", R"({"$type": "BugaksanCharacterDataVOPProperty", "m_VOPTag": "Bug_Char_Preset",
        "m_VOPData": {"animatorController": "guide", "animPresetPrefab": "preset", "destroyTime": 0.5}})");
    // This marker has no images or layout group and the spot controller below has no CanvasGroup,
    // yet the marker still has to be built.
    AddResource("marker.json", R"({"name": "Marker", "components": [{"$type": "RectTransform"}], "children": [
        {"name": "Line", "components": [{"$type": "RectTransform"}]},
        {"name": "Btn", "components": [{"$type": "RectTransform"}, {"$type": "Button"}], "children": [
          {"name": "Spot", "components": [{"$type": "RectTransform"}]},
          {"name": "NameText", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]},
          {"name": "SubText", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]}]}]})");
    AddResource("spots.json", R"({"$type": "Bug_SpotUIPropertyData", "m_VOPTag": "Bug_Spot_UI", "m_VOPData": {
        "spotBtnPrefab": "marker", "spotInfos": [{"nameId": "A"}]}})");
    Spawn(R"({"name": "Content", "components": [
        {"$type": "BugaksanIntroManager", "arContentManager": "Content"},
        {"$type": "ARNarrationContentManager", "CONTENT_TYPE": "FNW-NAR", "spotUIController": "Spots"}],
      "children": [{"name": "Spots", "components": [{"$type": "RectTransform"}, {"$type": "WorldSpotUIController"}]}]})");
    SetAnchor(true);
  }

  void Enter() {
    const auto model = TemplateObject("Bug_Char_Model", R"({"name": "Guide", "components": [{"$type": "Animator"}]})");
    SendNode("FNW-NAR", "n", {},
             {model, Resources::Require<core::IVOPDataProperty>("record"),
              Resources::Require<core::IVOPDataProperty>("spots")});
    Named("Preset(Clone)")->SetActive(true);  // As the plane spawner does.
    // Drops the calls made on entering, so the tests compare only what the clips cause.
    TakeCalls();
  }
};

TEST_F(TrailNarration, TheOutroShowsTheSpotsAndAnEndClipCompletesTheContent) {
  Enter();
  // 0.7 s is past the destroyTime mark of 0.5 s but still inside the first clip.
  StepSeconds(0.7f);
  EXPECT_EQ(Get("Spots")->ChildCount(), 1);
  // 2.2 s in total passes the end of both clips at 2 s, which is when the completion is reported.
  StepSeconds(1.5f);
  EXPECT_THAT(TakeCalls(), ElementsAre("onCompleteContent(FNW-NAR,0)"));
}

TEST_F(TrailNarration, InContentTestModeNoSpotsShowAndNothingIsReported) {
  // The mode is set before the node arrives. The same 2.2 s then pass both marks without spots or
  // a completion call.
  Bridge()->OnSetContentTest("y");
  Enter();
  StepSeconds(2.2f);
  EXPECT_EQ(Get("Spots")->ChildCount(), 0);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

}  // namespace
}  // namespace quorva::trail
