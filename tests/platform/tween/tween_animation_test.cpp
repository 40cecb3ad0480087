/*
 * Runs the tween component and the tween shortcuts on spawned objects and reads the values they
 * leave. Objects come from JSON, and time moves through Step and StepSeconds, so an expected value
 * follows from a count of frames. The numbers fit 30 frames a second and a default duration of one
 * second: 15 frames are half a tween.
 */
#include "platform/tween/tween_animation.h"

#include "platform/tween/register_types.h"
#include "platform/tween/shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::test {
namespace {

class TweenAnimationTest : public SceneTest {
 protected:
  TweenAnimationTest() { RegisterTweenTypes(); }
};

TEST_F(TweenAnimationTest, CanBeRewoundWhileHiddenAndPlayedAgain) {
  const auto popup = Spawn(R"({"name": "Popup", "active": false, "components": [{"$type": "CanvasGroup", "alpha": 0},
    {"$type": "TweenAnimation", "property": "Alpha", "ease": "Linear", "autoPlay": false,
     "onComplete": [{"target": ".", "method": "SetActive", "argument": false}]}]})");
  const auto animation = popup->GetComponent<TweenAnimation>();
  const auto group = popup->GetComponent<CanvasGroup>();
  for (int showing = 0; showing < 2; ++showing) {
    animation->Rewind();
    popup->SetActive(true);
    // With autoPlay off, showing the popup must not start the tween, so alpha stays 0 until Play.
    Step(5);
    EXPECT_EQ(group->alpha, 0);
    animation->Play();
    Step(15);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    Step(15);
    EXPECT_FALSE(popup->ActiveSelf());
  }

  animation->endAlpha = 0.4f;
  animation->Kill();
  // The finished run left alpha at 1. After Kill, Restart begins from there toward the new end,
  // and halfway is (1 + 0.4) / 2 = 0.7.
  animation->Restart();
  Step(15);
  EXPECT_NEAR(group->alpha, 0.7f, 1e-4f);
}

TEST_F(TweenAnimationTest, SpinsByItselfUntilItIsDestroyed) {
  Spawn(R"({"name": "Wheel", "components": [{"$type": "TweenAnimation", "property": "LocalRotation",
                                             "endValue": [0, 0, 360], "ease": "Linear", "loops": -1}]})");
  // One whole turn and 20 of the next 30 frames: 360 * 20 / 30 = 240 degrees.
  Step(50);
  EXPECT_THAT(Get("Wheel")->Rotation(), Near(Euler(0, 0, 240)));
  DestroyImmediate(Get<TweenAnimation>("Wheel"));
  EXPECT_FALSE(IsTweening(Get("Wheel")));
}

TEST_F(TweenAnimationTest, ShortcutsForOnePartOfAValueWorkSideBySide) {
  Spawn(R"({"name": "Icon", "components": [{"$type": "RectTransform"}, {"$type": "RawImage", "color": "#ff0000"}]})");
  const Ref<RectTransform> rect = Get<RectTransform>("Icon");
  // X ends at 0.2 s while Y runs on to 0.5 s, so a Y tween that wrote the whole vector would undo
  // X.
  TweenAnchoredPositionX(rect, 30, 0.2f);
  TweenAnchoredPositionY(rect, -50, 0.5f);
  TweenSizeDelta(rect, {10, 20}, 0.5f);
  TweenAlpha(Get<Graphic>("Icon"), 0, 0.5f);
  StepSeconds(0.6f);
  EXPECT_THAT(rect->LocalPosition(), Near(Vec3(30, -50, 0)));
  EXPECT_EQ(rect->Size(), Vec2(10, 20));
  EXPECT_EQ(Get<Graphic>("Icon")->color, (Color{1, 0, 0, 0}));
}

}  // namespace
}  // namespace quorva::test
