/*
 * Drives the input state frame by frame, by fingers and keys directly or by window events through
 * WindowInput, and reads it back through Input. Feeding stages a change and a step makes it
 * visible, so the order of feed, step and check matters.
 */
#include "platform/input/window_input.h"
#include "tests/support/scene/scene_test.h"
#include "tests/support/touch/touch.h"

namespace quorva::test {
namespace {

using InputTest = SceneTest;
namespace window = window_event;

TEST_F(InputTest, AFingerGoesThroughItsPhasesAndDrivesThePrimaryButton) {
  Hold({{7, {10, 20}}});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown());
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FALSE(Input::GetMouseButtonDown());

  // Finger 3 comes first in the list, yet finger 7 keeps index 0 because it was there before; its
  // x goes from 10 to 15, hence the delta of 5.
  Hold({{3, {500, 500}}, {7, {15, 20}}});
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(5, 0));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
  EXPECT_EQ(Input::MousePosition(), Vec2(15, 20));

  Hold({{3, {500, 500}}});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp());
  Step();
  // Finger 3 is left and moves to index 0, but it does not take over the primary button.
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_FALSE(Input::GetMouseButton());
  EXPECT_THROW(Input::GetTouch(1), Error);
  EXPECT_THROW(InputFeed::SetFingers({{1, {}}, {1, {}}}), Error);
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
  Input::SetMultiTouchEnabled(false);
  Hold({{0, {}}, {1, {}}});
  EXPECT_EQ(Input::TouchCount(), 1);
  // Finger 1 was down before finger 0 lifted, so it stays ignored and the count falls to 0.
  Hold({{1, {}}});
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, EachKeyPressCountsForOneFrame) {
  for (int i = 0; i < 2; ++i) {
    Press(Key::Escape);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  }
  Step();
  EXPECT_FALSE(Input::GetKey(Key::Escape));
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  EXPECT_EQ(KeyNamed("4"), Key::Digit4);
  EXPECT_EQ(KeyNamed("Any"), std::nullopt);
}

TEST_F(InputTest, AClickWithinOneFrameOfTheWindowIsNotLost) {
  WindowInput input;
  input.Feed(
      {window::MouseButton{0, true, {5, 5}}, window::MouseButton{0, false, {5, 5}}, window::MouseMove{{90, 90}}});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // There are no new events: the release held back from the first batch comes out now, and the
  // later move to 90, 90 leaves the touch where it was.
  input.Feed({});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(5, 5));
}

TEST_F(InputTest, TheRightButtonIsTwoFingersThatALossOfFocusCancels) {
  WindowInput input;
  input.Feed({window::MouseButton{1, true, {300, 300}}});
  Step();
  input.Feed({window::MouseMove{{320, 310}}});
  Step();
  EXPECT_LT(Distance(Input::GetTouch(0).deltaPosition, Vec2(20, 10)), 0.01f);
  // The second finger mirrors the first, so it moves by the opposite of the mouse's 20, 10.
  EXPECT_LT(Distance(Input::GetTouch(1).deltaPosition, Vec2(-20, -10)), 0.01f);
  input.Feed({window::Focus{false}});
  Step();
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace quorva::test
