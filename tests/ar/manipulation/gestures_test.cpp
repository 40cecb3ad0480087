/*
 * Scripted fingers are played to the manipulation system's recognizers, and the tests compare the
 * names of the gestures that ended with the expected ones. The fixture subscribes to drag, pinch
 * and twist when it is built, and a test that needs taps subscribes to them itself. The handlers
 * add to a shared list, which Finished() empties after lifting the fingers, so one test can check
 * several gestures in turn.
 */
#include "ar/manipulation/register_types.h"
#include "ar/manipulation/selection_manipulators.h"
#include "tests/support/scene/scene_test.h"
#include "tests/support/touch/touch.h"

namespace quorva::ar {
namespace {

using testing::ElementsAre;
using namespace test;

constexpr Vec2 kLeft(200, 600);
constexpr Vec2 kRight(500, 600);

class Gestures : public SceneTest {
 protected:
  Gestures() {
    RegisterManipulationTypes();
    system = Spawn(R"({"template": "ar/manipulation_system"})")->GetComponent<ManipulationSystemCustom>();
    Watch("drag", system->DragGestureRecognizer());
    Watch("pinch", system->PinchGestureRecognizer());
    Watch("twist", system->TwistGestureRecognizer());
  }

  // Only a gesture that starts gets a finish handler, so a movement too small to start one leaves
  // no entry, while a cancelled gesture leaves its name with a suffix. The lambdas copy the name,
  // as they run after this call has returned.
  template <class Gesture>
  void Watch(std::string kind, GestureRecognizer_QuorvaAR<Gesture>& recognizer) {
    recognizer.onGestureStarted.Connect([=, this](Gesture& gesture) {
      gesture.onFinished.Connect(
          [=, this](Gesture& over) { finished.push_back(over.WasCancelled() ? kind + " cancelled" : kind); });
    });
  }

  /// The gestures that have started and finished since the last call.
  std::vector<std::string> Finished() {
    Lift();
    Step(2);
    return std::exchange(finished, {});
  }

  Ref<ManipulationSystemCustom> system;
  std::vector<std::string> finished;
};

// At 320 pixels to the inch the threshold is 32 pixels, so 31 is too short and 33 is enough.
TEST_F(Gestures, ADragNeedsATenthOfAnInchAndASingleFinger) {
  Drag(kLeft, kLeft + Vec2(31, 0));
  EXPECT_THAT(Finished(), ElementsAre());
  Drag(kLeft, kLeft + Vec2(33, 0));
  EXPECT_THAT(Finished(), ElementsAre("drag"));

  DragAndHold(kLeft, kRight);
  Hold({{0, kRight}, {1, kLeft}});
  EXPECT_THAT(Finished(), ElementsAre("drag cancelled"));
}

TEST_F(Gestures, ATapIsShortAndStill) {
  Watch("tap", system->TapGestureRecognizer());
  Tap(kLeft);
  EXPECT_THAT(Finished(), ElementsAre("tap"));
  Drag(kLeft, kLeft, 10);
  EXPECT_THAT(Finished(), ElementsAre("tap cancelled"));
  Drag(kLeft, kRight, 2);
  EXPECT_THAT(Finished(), ElementsAre("tap cancelled", "drag"));
}

TEST_F(Gestures, OnlyADragBeginsOnTheScreensEdge) {
  Watch("tap", system->TapGestureRecognizer());
  // These points lie 32 pixels in from the sides of a 720 by 1280 screen. No cancelled tap is
  // reported beside the drags, so a tap does not even begin there.
  for (const Vec2& edge : {Vec2(32, 600), Vec2(688, 600), Vec2(300, 32), Vec2(300, 1248)}) {
    Drag(edge, kLeft);
    EXPECT_THAT(Finished(), ElementsAre("drag"));
  }
  PinchAndTwist({120, 600}, {100, 0}, 0.3f, 0);
  EXPECT_THAT(Finished(), ElementsAre("tap cancelled"));
}

TEST_F(Gestures, TwoFingersMakeOneGestureAndAPinchWinsATie) {
  const Vec2 middle(360, 640);
  PinchAndTwist(middle, {100, 0}, 2, 0);
  EXPECT_THAT(Finished(), ElementsAre("pinch"));
  PinchAndTwist(middle, {100, 0}, 1, 60);
  EXPECT_THAT(Finished(), ElementsAre("twist"));
  PinchAndTwist(middle, {100, 0}, 2, 60, 2);
  EXPECT_THAT(Finished(), ElementsAre("pinch"));
  PinchAndTwist(middle, {100, 0}, 1.07f, 0);
  EXPECT_THAT(Finished(), ElementsAre());
}

TEST_F(Gestures, APinchOfStaggeredFingersReportsItsGapAndIsCancelledWithThem) {
  std::vector<float> changes;
  system->PinchGestureRecognizer().onGestureStarted.Connect([&](PinchGestureCustom& pinch) {
    pinch.onUpdated.Connect([&](PinchGestureCustom& moved) { changes.push_back(moved.GapDelta()); });
  });
  Hold({{0, kLeft}});
  // The gaps are 300, 300, 320, 350, 350 and 340 pixels. The change of 20 starts the pinch, so the
  // updates are 30 and then -10, and the repeated 350 gives none.
  for (const float shift : {0, 0, 20, 50, 50, 40}) Hold({{0, kLeft}, {1, kRight + Vec2(shift, 0)}});
  InputFeed::CancelFingers();
  Step();
  EXPECT_THAT(changes, ElementsAre(30, -10));
  EXPECT_THAT(Finished(), ElementsAre("pinch cancelled"));
  EXPECT_FALSE(TouchUtility::IsFingerIdRetained(0) || TouchUtility::IsFingerIdRetained(1));
}

TEST_F(Gestures, ASecondSystemGoesAndAManipulatorWithoutAnyStaysInert) {
  const Ref<SceneObject> second = SceneObject::Create("Second");
  second->AddComponent<ManipulationSystemCustom>();
  // A Ref reads as false once its object is destroyed: the second system takes its whole object
  // with it.
  EXPECT_FALSE(second);
  EXPECT_EQ(ManipulationSystemCustom::Instance(), system);
  EXPECT_TRUE(log.Contains("Multiple instances of ManipulationSystem"));

  DestroyImmediate(system->Owner());
  const auto orphan = SceneObject::Create("Orphan")->AddComponent<SelectionManipulatorCustom>();
  Tap(kLeft);
  orphan->SetEnabled(false);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("No instance of ManipulationSystem Custom exists in the scene.",
                          "Manipulation system not found in scene.", "Manipulation system Custom not found in scene."));
}

}  // namespace
}  // namespace quorva::ar
