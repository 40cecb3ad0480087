/*
 * Feeds taps, drags, scrolling and typed text to UI controls and checks what they report and where
 * they end up. A test shows its controls from JSON, connects handlers that record into local
 * variables, then sends input and compares. The coordinates fit a 200 by 200 screen with y upward,
 * on which an element that gives no size of its own spans 50 to 150 both ways.
 */
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/ui_fixture.h"

namespace quorva::test {
namespace {

using ControlsTest = UiTest;

constexpr const char* kButton = R"({"name": "Button", "components": [{"$type": "UiImage"}, {"$type": "Button"}],
                                    "children": [{"components": [{"$type": "Text", "text": "OK"}]}]})";

TEST_F(ControlsTest, AButtonIsClickedOnlyWhenPressedAndReleasedWhileItIsReachable) {
  const Ref<Canvas> canvas = Show(kButton);
  int clicks = 0;
  Get<Button>("Button")->onClick.Connect([&] { ++clicks; });
  // The middle of the button is under its Text child, so the click has to reach the Button from
  // there.
  Tap(Named("Button"));
  // The finger travels far, but it goes down and up inside the button, so this is a click as well.
  Drag({60, 60}, {140, 140});
  EXPECT_EQ(clicks, 2);

  // Released outside, then pressed outside: neither is a click.
  Drag({100, 100}, {10, 10});
  Drag({10, 10}, {100, 100});
  const Ref<CanvasGroup> group = canvas->AddComponent<CanvasGroup>();
  group->interactable = false;
  Tap(Named("Button"));
  group->interactable = true;
  // A later canvas lies on top and its image takes the tap. Sorting order -1 puts it under the
  // button again.
  const Ref<Canvas> cover = Show(R"({"components": [{"$type": "UiImage"}]})");
  Tap(Named("Button"));
  EXPECT_EQ(clicks, 2);

  cover->sortingOrder = -1;
  Tap(Named("Button"));
  EXPECT_EQ(clicks, 3);
}

TEST_F(ControlsTest, AClickAfterADragComesBeforeItsEndEvenIfAHandlerDestroysTheObject) {
  Show(R"({"name": "Pad", "components": [{"$type": "UiImage"}, {"$type": "EventTrigger",
            "onPointerDown": [{"target": "Lamp", "method": "SetActive", "argument": false}]}]}, {"name": "Lamp"})");
  EventTrigger& trigger = *Get<EventTrigger>("Pad");
  std::string heard;
  // The returned handler copies the word but refers to the test's string, which therefore has to
  // outlive the input sent below.
  const auto note = [&](const char* word) { return [&heard, word](const PointerEvent&) { heard += word; }; };
  trigger.onPointerDown.Connect(note("down "));
  trigger.onBeginDrag.Connect(note("begin "));
  trigger.onDrag.Connect(note("drag "));
  trigger.onPointerUp.Connect(note("up "));
  trigger.onPointerClick.Connect(note("click "));
  trigger.onEndDrag.Connect(note("end"));
  Drag({100, 100}, {118, 100}, 3);
  EXPECT_EQ(std::exchange(heard, ""), "down begin drag drag up click end");
  EXPECT_FALSE(Named("Lamp")->ActiveSelf());

  // Connected after the note for the same event, so "begin" is still heard. Nothing may follow it,
  // and `trigger` dangles from then on.
  trigger.onBeginDrag.Connect([&](const PointerEvent&) { DestroyImmediate(Named("Pad")); });
  Drag({100, 100}, {118, 100}, 3);
  EXPECT_EQ(heard, "down begin ");
}

TEST_F(ControlsTest, AScrollViewTakesTheDragFromAButtonCoastsAndSpringsBack) {
  Show(
      R"({"name": "View", "components": [{"$type": "ScrollRect", "content": "List", "horizontal": false}], "children": [
            {"name": "List", "components": [{"$type": "RectTransform", "sizeDelta": [100, 300]}], "children": [)" +
      std::string(kButton) + "]}]}");
  // The press lands on the button, and the list carries the button along under the finger, so
  // without the view taking the drag the release would be a click.
  Get<Button>("Button")->onClick.Connect([] { ADD_FAILURE(); });
  const Ref<RectTransform> list = Get<RectTransform>("List");
  // Four moves of 20 upward. The first goes into starting the drag, so the list follows for 80 -
  // 20 = 60, and x stays 0 because horizontal is off.
  DragAndHold({100, 60}, {120, 140}, 4);
  EXPECT_EQ(list->AnchoredPosition(), Vec2(0, 60));
  Lift();
  Step(3);
  // A list of 300 in a view of 100 can move 100 either way from the middle. The coasting carries
  // it past that limit, and the spring then returns it to 100.
  EXPECT_GT(list->AnchoredPosition().y, 100);
  StepSeconds(2);
  EXPECT_NEAR(list->AnchoredPosition().y, 100, 0.1);

  ScrollRect& view = *Get<ScrollRect>("View");
  EXPECT_NEAR(view.NormalizedPosition().y, 0, 0.001);
  view.movementType = ScrollMovement::Clamped;
  view.SetNormalizedPosition(kVertical, 0.5f);
  // From the middle, y = 0, the wheel would take the list further than its limit, and Clamped
  // stops it at -100 with no overshoot.
  InputFeed::Scroll(5);
  Step();
  EXPECT_NEAR(list->AnchoredPosition().y, -100, 0.01);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  Show(R"({"name": "Group", "components": [{"$type": "ToggleGroup"}], "children": [
    {"name": "A", "position": [-50, 0, 0], "components": [{"$type": "UiImage"}, {"$type": "Toggle", "group": "Group", "isOn": true}]},
    {"name": "B", "position": [50, 0, 0], "components": [{"$type": "UiImage"}, {"$type": "Toggle", "group": "Group"}]}]})");
  std::vector<bool> changes;
  for (const char* name : {"A", "B"})
    Get<Toggle>(name)->onValueChanged.Connect([&](bool on) { changes.push_back(on); });
  Tap(Named("B"));
  Tap(Named("B"));
  // A reports going off before B reports going on. The second tap on B changes nothing and reports
  // nothing, since the group would be left with no toggle on.
  EXPECT_THAT(changes, testing::ElementsAre(false, true));
  EXPECT_FALSE(Get<Toggle>("A")->IsOn());
  EXPECT_TRUE(Get<Toggle>("B")->IsOn());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsLimits) {
  Show(R"({"name": "Slider", "components": [{"$type": "UiImage"},
             {"$type": "Slider", "maxValue": 10, "wholeNumbers": true, "fillRect": "Fill"}],
           "children": [{"name": "Fill", "components": [{"$type": "RectTransform", "sizeDelta": [0, 100]}]}]})");
  // The slider spans x from 50 to 150, so 82 is 0.32 of 10, or 3.2, rounded to 3. The fill is then
  // 3 / 10 of 100 = 30 wide.
  Tap(Vec2(82, 100));
  EXPECT_EQ(Get<Slider>("Slider")->GetValue(), 3);
  EXPECT_EQ(ScreenRect("Fill"), (Rect{50, 50, 30, 100}));
  // The finger ends outside the slider both ways. The drag still belongs to it, and the value
  // stops at its maximum.
  Drag({82, 100}, {199, 10});
  EXPECT_EQ(Get<Slider>("Slider")->GetValue(), 10);
}

TEST_F(ControlsTest, AnInputFieldEditsByCharacters) {
  Show(R"({"name": "Field", "components": [{"$type": "Text"},
             {"$type": "InputField", "textComponent": ".", "characterLimit": 3}]})");
  std::string result;
  Get<InputField>("Field")->onEndEdit.Connect([&](std::string text) { result = text; });
  Tap(Named("Field"));
  // Four syllables of three UTF-8 bytes each. The limit keeps three whole syllables, and Backspace
  // removes one syllable, not one byte.
  InputFeed::TypeText("가나다라");
  Step();
  Press(Key::Backspace);
  // A tap elsewhere takes the focus away, which ends the edit and reports the text.
  Tap(Vec2(5, 5));
  EXPECT_EQ(result, "가나");
  EXPECT_EQ(Get<Text>("Field")->text, "가나");
}

}  // namespace
}  // namespace quorva::test
