/*
 * Checks the easing curves as plain functions, then the life of tweens in a scene: delay, start,
 * completion, killing, sequences and loops. The scene tests share a fixture with one box, which
 * starts at x = 0, and a list of notes. Callbacks append to that list, so it shows which of them
 * ran and in what order. A frame is 1/30 s, so 15 frames are half of a one-second tween.
 */
#include "platform/render/material.h"
#include "platform/tween/shortcuts.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::test {
namespace {

using testing::ElementsAre;

TEST(Ease, EachIsContinuousFromZeroToOne) {
  for (const Ease ease : EnumValues<Ease>()) {
    EXPECT_EQ(Eased(ease, -1), 0);
    EXPECT_EQ(Eased(ease, 1), 1);
    for (int i = 0; i < 1000; ++i) {
      // Samples lie 0.001 apart: a curve may be steep, but it may not jump by more than 0.05.
      ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05f) << EnumName(ease) << " at " << i;
    }
  }
}

TEST(Ease, MatchesTheStandardFormulas) {
  using enum Ease;
  // OutQuad, for example, is 1 - 0.75 * 0.75 = 0.4375. Ease(99), which is outside the enum, must
  // give that same number.
  const std::pair<Ease, float> atAQuarter[] = {{Linear, 0.25f},        {InQuad, 0.0625f},      {OutQuad, 0.4375f},
                                               {InOutQuad, 0.125f},    {InCubic, 0.015625f},   {OutSine, 0.38268f},
                                               {OutBack, 0.81741f},    {InOutBack, -0.09968f}, {OutBounce, 0.47266f},
                                               {OutElastic, 0.91161f}, {Ease(99), 0.4375f}};
  for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-4f) << EnumName(ease);
}

TEST(Ease, TheUnclampedFormIsTheSameCurveAndGoesOnPastTheEnds) {
  for (const Ease ease : EnumValues<Ease>()) {
    for (int i = 0; i <= 100; ++i)
      EXPECT_EQ(EasedUnclamped(ease, i / 100.0f), Eased(ease, i / 100.0f)) << EnumName(ease);
  }
  using enum Ease;
  // The curve's formula simply goes on: InOutQuad is 1 - 2 * 0.04 * 0.04 = 0.9968, so it turns
  // down again past 1.
  const std::pair<Ease, float> pastTheEnd[] = {
      {Linear, 1.04f}, {OutQuad, 0.9984f}, {InOutQuad, 0.9968f}, {InQuad, 1.0816f}};
  for (const auto& [ease, value] : pastTheEnd) {
    EXPECT_NEAR(EasedUnclamped(ease, 1.04f), value, 1e-5f) << EnumName(ease);
    EXPECT_EQ(Eased(ease, 1.04f), 1) << EnumName(ease);
  }
  EXPECT_NEAR(EasedUnclamped(OutQuad, -0.1f), -0.21f, 1e-5f);
}

class TweenTest : public SceneTest {
 protected:
  Action Note(std::string text) {
    // The closure owns a copy of the text but points at the fixture, so it must not run after the
    // test is gone.
    return [this, text] { notes.push_back(text); };
  }
  Tween Slide(float x, float seconds) { return TweenLocalPositionX(box, x, seconds).SetEase(Ease::Linear); }
  float X() const { return box->LocalPosition().x; }

  Ref<Transform> box = SceneObject::Create("Box")->GetTransform();
  std::vector<std::string> notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTheExactFrame) {
  const Tween tween = Slide(4, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
  Step(14);
  // Moved after 14 of the delay's 15 frames, so the start is read as 2, not 0. At frame 30 the
  // slide is halfway, (2 + 4) / 2 = 3, and y keeps its 7 because the tween writes x alone.
  box->SetLocalPosition({2, 7, 0});
  EXPECT_THAT(notes, ElementsAre());
  Step(16);
  EXPECT_THAT(box->LocalPosition(), Near(Vec3(3, 7, 0)));
  Step(14);
  EXPECT_THAT(notes, ElementsAre("start"));
  Step();
  EXPECT_EQ(X(), 4);
  EXPECT_THAT(notes, ElementsAre("start", "end"));
  EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, OneOfNoLengthCompletesInTheNextPhase) {
  Slide(1, 0).OnComplete([this] { Slide(2, 0).OnComplete(Note("second")); });
  EXPECT_EQ(X(), 0);
  // The callback makes the second slide during this phase, but that one waits for the next, so x
  // is 1 here and not 2.
  Step();
  EXPECT_EQ(X(), 1);
  Step();
  EXPECT_THAT(notes, ElementsAre("second"));
}

TEST_F(TweenTest, KillingAndCompletingGoByTarget) {
  const Ref<Transform> other = SceneObject::Create("Other")->GetTransform();
  Slide(3, 1).OnComplete(Note("box"));
  TweenScale(other, Vec3(2), 1).SetDelay(5).OnComplete(Note("other"));
  Step(10);
  // After 10 frames x is 3 * 10 / 30 = 1. Killing leaves it there and runs no OnComplete.
  KillTweens(box);
  EXPECT_FALSE(IsTweening(box));
  EXPECT_TRUE(IsTweening(other));
  // Completing works even within the 5 s delay: the scale jumps to its end and the callback runs.
  CompleteTweens(other);
  EXPECT_EQ(other->LocalScale(), Vec3(2));
  StepSeconds(7);
  EXPECT_NEAR(X(), 1, 1e-4f);
  EXPECT_THAT(notes, ElementsAre("other"));
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
  AssetRef<Material> material = MakeAsset<Material>();
  const AssetRef<Material> kept = MakeAsset<Material>();
  const Tween fade = TweenFloat(material, "_Alpha", 1, 1).OnComplete(Note("material"));
  TweenColor(kept, "_Rim", Color::White(), 1);
  Slide(1, 1).OnComplete(Note("box"));
  // Destroys the box inside a tween's own callback while the other slide of the same box is under
  // way.
  Slide(1, 1).SetDelay(0.5f).OnStart([this] { DestroyImmediate(box->Owner()); });
  TweenScale(nullptr, Vec3(), 0).OnComplete(Note("nothing"));
  Step(15);
  // No ease is set here, and 0.75 is OutQuad at half time: 1 - 0.5 * 0.5.
  EXPECT_NEAR(material->GetFloat("_Alpha"), 0.75f, 1e-4f);
  // Drops the test's reference. The running fade must not keep the material alive.
  material = nullptr;
  StepSeconds(1);
  EXPECT_FALSE(fade.IsAlive());
  EXPECT_EQ(kept->GetColor("_Rim"), Color::White());
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, AFailingCallbackSparesTheOthers) {
  Slide(1, 0).OnComplete([] { Fail("broken"); });
  Slide(2, 0).OnComplete(Note("next"));
  Step(2);
  EXPECT_THAT(notes, ElementsAre("next"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInTurn) {
  // The slide and the joined scale start together, the interval ends at 2 s and the way back at 3
  // s. Slide(0, 1) is made while x is 0 but reads its start when its turn comes, so x is 0.5 after
  // 75 frames.
  Sequence(box)
      .Append(Slide(1, 1))
      .Join(TweenScaleX(box, 3, 0.5f).OnComplete(Note("scaled")))
      .AppendInterval(1)
      .AppendCallback(Note("waited"))
      .Append(Slide(0, 1))
      .OnComplete(Note("done"));
  Step(45);
  EXPECT_EQ(X(), 1);
  EXPECT_THAT(notes, ElementsAre("scaled"));
  Step(30);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
  Step(15);
  EXPECT_THAT(notes, ElementsAre("scaled", "waited", "done"));
}

TEST_F(TweenTest, ASequenceCanBeKilledFromInside) {
  // A slide of no length could finish in the same phase as the callback, so the kill has to take
  // effect at once.
  Sequence(box).AppendCallback([this] { KillTweens(box); }).Append(Slide(1, 0)).OnComplete(Note("done"));
  Step(2);
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
  Slide(3, 1).SetLoops(2, LoopType::Yoyo);
  // 40 frames are a third of the way back: 3 - 3 / 3 = 2.
  Step(40);
  EXPECT_NEAR(X(), 2, 1e-4f);
  Step(30);
  EXPECT_EQ(X(), 0);

  Sequence(box).Append(Slide(3, 1)).AppendCallback(Note("lap")).SetLoops(-1);
  // Two laps and 10 frames. A lap starts again from 0, not from the 3 where the last one ended, so
  // x is 3 * 10 / 30 = 1.
  Step(70);
  EXPECT_NEAR(X(), 1, 1e-4f);
  EXPECT_THAT(notes, ElementsAre("lap", "lap"));
}

TEST_F(TweenTest, YawingTowardAPointStaysUpright) {
  // The point's height of 5 must not tilt the box: only its direction along x counts, a yaw of 90
  // degrees.
  TweenYawToward(box, {1, 5, 0}, 0.3f);
  StepSeconds(0.4f);
  EXPECT_THAT(box->Rotation(), Near(Euler(0, 90, 0)));
}

}  // namespace
}  // namespace quorva::test
