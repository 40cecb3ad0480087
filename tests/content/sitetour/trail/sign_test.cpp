/*
 * Follows the sign scene's clock from Ready to SignFadeIn. A list of waits sent with the node
 * decides when the steps come; the guide grows during the intro and the sign is revealed in the
 * last step. The tests measure step times in frames and compare scale and phase with the easing
 * curves, including the values just past a curve's end. They also cover a short list, a pause of
 * the game and a second run through Init on the objects already built.
 */
#include "content/sitetour/trail/game/game_system.h"
#include "content/sitetour/trail/sign/bugaksan_quorva4d_content_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/register_types.h"
#include "platform/base/clock.h"
#include "tests/content/sitetour/trail/trail_test.h"
#include "tests/support/bus/bus_recorder.h"

namespace quorva::trail {
namespace {

using Stage = MANSE_SCEMARIO_STATE;

/// Frames of another length, for as long as it lives.
class FrameTime {
 public:
  // The frame time is a global setting, so the old value is kept and put back, or later tests
  // would run with these frames.
  explicit FrameTime(float seconds) : before_(Time::FixedFrameTime()) { Time::SetFixedFrameTime(seconds); }
  ~FrameTime() { Time::SetFixedFrameTime(before_); }

 private:
  // Empty if no fixed frame time was set before; the destructor restores that state as well.
  std::optional<float> before_;
};

/// The sign scene without its performer: a guide whose "Intro" lasts 1 s before a 20 s "Intro_End", and a sign.
class TrailSign : public TrailTest {
 protected:
  TrailSign() {
    RegisterAnimationTypes();
    // The first pair spells out the type for the braces after it. The clips hold still and matter
    // only for their length.
    for (const auto& [clip, seconds] : {std::pair("Wait", 1), {"Intro", 1}, {"Intro_End", 20}, {"Outro", 1}}) {
      AddResource(std::string(clip) + ".json",
                  R"({"$type": "AnimationClip", "curves": [{"path": "", "property": "localPosition", "keys":
                  [[0, 0, 0, 0], [)" +
                      std::to_string(seconds) + R"(, 0, 0, 0]]}]})");
    }
    AddResource("guide.json", R"({"$type": "AnimatorController", "states": [
        {"name": "Wait", "clip": "Wait", "loop": true},
        {"name": "Intro", "clip": "Intro", "transitions": [{"to": "Intro_End", "exitTime": 1, "duration": 0}]},
        {"name": "Intro_End", "clip": "Intro_End", "transitions": [{"to": "Outro", "exitTime": 1, "duration": 0}]},
        {"name": "Outro", "clip": "Outro", "loop": true}]})");
    AddResource("preset.json", R"({"name": "Preset", "components": [{"$type": "AnimationEventController"}]})");
    AddResource("record.json", R"({"$type": "BugaksanCharacterDataVOPProperty", "m_VOPTag": "Bug_Intro_Preset",
        "m_VOPData": {"animatorController": "guide", "animPresetPrefab": "preset", "destroyTime": 0.5}})");
    // With isDestroy false the guide stays after its intro, so its scale can still be read in the
    // later steps.
    content = Spawn(R"({"name": "Content", "components": [
        {"$type": "GameSystem"},
        {"$type": "Bugaksan_Quorva4D_ContentManager", "CONTENT_TYPE": "FNW-4DP"},
        {"$type": "BugaksanIntroManager", "arContentManager": "Content", "isDestroy": false}]})")
                  ->GetComponent<Bugaksan_Quorva4D_ContentManager>();
    SetAnchor(true);
  }

  // The waits travel as one comma-separated string. Entry n is the wait before step n, so the
  // first one, for Ready, has no effect.
  void Enter(const std::string& times) {
    AddResource("times.json",
                R"({"$type": "VOPStringProperty", "m_VOPTag": "SCENE_TIME", "m_VOPData": ")" + times + R"("})");
    SendNode(
        "FNW-4DP", "n", {},
        {TemplateObject("Bug_Char_Model",
                        R"({"name": "Guide", "children": [{"name": "Body", "components": [{"$type": "Animator"}]}]})"),
         Resources::Require<core::IVOPDataProperty>("record"),
         TemplateObject("MANSE_SIGN", R"({"name": "Sign", "components": [{"$type": "MeshFilter", "mesh":
                  "builtin/quad"}, {"$type": "MeshRenderer", "materials": [{"shader": "shaders/Trail/SignReveal"}]}]})"),
         Resources::Require<core::IVOPDataProperty>("times")});
  }

  float GuideScale() { return Named("Body")->GetTransform()->LocalScale().x; }
  Stage Current() { return static_cast<Stage>(content->CurrentStep()); }
  /// Seconds until the step changes, counted in frames.
  float SecondsToNextStep() {
    const Stage from = Current();
    // Gives up after 899 frames, about 30 s, and returns -1. The result assumes 30 frames a
    // second; under another FrameTime only its sign is of use.
    for (int frames = 1; frames < 30 * 30; ++frames) {
      Step();
      if (Current() != from) return frames / 30.0f;
    }
    return -1;
  }

  Ref<Bugaksan_Quorva4D_ContentManager> content;
};

TEST_F(TrailSign, TheStepsFollowTheirWaitsAndTheFirstNumberIsNeverUsed) {
  Enter("9,2,3.5,1,4");
  EXPECT_THAT(content->ScenarioTimes(), testing::ElementsAre(9, 2, 3.5f, 1, 4));
  EXPECT_EQ(Current(), Stage::Ready);
  EXPECT_EQ(GuideScale(), 0);
  EXPECT_EQ(content->SignPhase(), 0);
  // A step comes on the first frame on which the clock has passed its wait.
  float spent = 0;  // Of the next wait, by the checks.
  for (const auto& [step, wait] :
       {std::pair(Stage::Spawn, 2.0f), {Stage::Intro, 3.5f}, {Stage::Narration, 1.0f}, {Stage::SignFadeIn, 4.0f}}) {
    // The step falls on the first frame after the wait, up to one frame late. The expected value
    // is the middle of that frame, with a tolerance of a little over one frame.
    EXPECT_NEAR(SecondsToNextStep() + spent, wait + 0.5f / 30, 1.1f / 30) << static_cast<int>(step);
    EXPECT_EQ(Current(), step);
    spent = 0;
    if (step == Stage::Intro) {
      EXPECT_EQ(Named("Body")->GetComponent<Animator>()->CurrentState().name, "Intro");
      Step(7);  // The growth took its first step with the step itself.
      // These seven frames already belong to the next wait and are added back when it is measured.
      spent = 7 / 30.0f;
      // The growth takes 0.5 s, or 15 frames. Seven frames plus the one taken with the step make
      // 8/15, which the curve turns into about 0.78.
      EXPECT_NEAR(GuideScale(), Bugaksan_Quorva4D_ContentManager::EaseOutQuad(8 / 15.0f), 0.01f);
    }
  }
  EXPECT_NEAR(GuideScale(), 1, 0.07f);  // The last value lies on the curve at the last time reached.
  StepSeconds(4);
  EXPECT_NEAR(content->SignPhase(), 0.5f, 0.02f);
  StepSeconds(4.1f);
  EXPECT_NEAR(content->SignPhase(), 1, 0.01f);
  StepSeconds(10);
  EXPECT_EQ(Current(), Stage::SignFadeIn);  // The clock stops at the last step.
}

TEST_F(TrailSign, TheLastStepsOfGrowthAndFadeLieOnTheCurveWhereTheyPassTheEnd) {
  // Frames of 0.07 s: the 0.5 s growth takes its last step at 0.56 s, and the 8 s fade at 8.05 s.
  const FrameTime frames(0.07f);
  Enter("0,0.5,0.5,0.5,0.5");
  while (Current() != Stage::SignFadeIn) ASSERT_GT(SecondsToNextStep(), 0);
  // The curves are written out again here, so the manager's own functions are checked against an
  // independent form.
  const auto outQuad = [](float x) { return 1 - (1 - x) * (1 - x); };
  const auto inOutQuad = [](float x) { return x < 0.5f ? 2 * x * x : 1 - (2 - 2 * x) * (2 - 2 * x) / 2; };
  EXPECT_NEAR(GuideScale(), outQuad(0.56f / 0.5f), 1e-4f);
  // 0.56 / 0.5 is 1.12, and 1 - 0.12 * 0.12 gives 0.9856: the curve has turned back below 1.
  EXPECT_NEAR(GuideScale(), 0.9856f, 1e-4f) << "not corrected to 1";
  StepSeconds(12);
  EXPECT_NEAR(content->SignPhase(), inOutQuad(8.05f / 8), 1e-5f);
  EXPECT_LT(content->SignPhase(), 0.99995f) << "not corrected to 1";
  EXPECT_FLOAT_EQ(Bugaksan_Quorva4D_ContentManager::EaseOutQuad(1.12f), outQuad(1.12f));
  EXPECT_FLOAT_EQ(Bugaksan_Quorva4D_ContentManager::EaseInOutQuad(1.1f), inOutQuad(1.1f));
}

TEST_F(TrailSign, AShortListStopsTheClockAtTheLastStepThatHasAWait) {
  Enter("0,1, 1 ,x,1");
  // Blanks around a number are accepted. Reading ends at "x", so the valid 1 after it is dropped
  // too.
  EXPECT_THAT(content->ScenarioTimes(), testing::ElementsAre(0, 1, 1));
  TakeErrors();
  StepSeconds(10);
  // The list has waits for Spawn and Intro but none for Narration, so the scene stays at Intro.
  EXPECT_EQ(Current(), Stage::Intro);
}

TEST_F(TrailSign, APauseOfTheGameFreezesClockAndFadeUntilItResumes) {
  Enter("0,0.5,0.5,0.5,0.5");
  while (Current() != Stage::SignFadeIn) ASSERT_GT(SecondsToNextStep(), 0);
  // 29 frames and the one taken with the step make 30, or 1 s. At 1/8 of the fade the curve gives
  // 2 / 64, about 0.031.
  Step(29);  // A second into the fade.
  const float phase = content->SignPhase();
  EXPECT_NEAR(phase, Bugaksan_Quorva4D_ContentManager::EaseInOutQuad(1 / 8.0f), 0.01f);
  Bridge()->OnPauseContent();
  StepSeconds(5);
  EXPECT_EQ(content->SignPhase(), phase);
  Bridge()->OnResumeContent();
  // 1 s before the pause and 6.8 s after it make 7.8 of 8 s, where the curve stands at 0.99875.
  // Had the fade run on during the pause, it would be over by now.
  StepSeconds(6.8f);
  EXPECT_LT(content->SignPhase(), 0.999f);
  StepSeconds(0.4f);
  EXPECT_NEAR(content->SignPhase(), 1, 0.01f);
}

TEST_F(TrailSign, AgainFromReadyTheSameSignHidesAndTheGuideShrinksAway) {
  test::BusRecorder spawns({core::C_ARPlaneSpawn::Cb_ARSpawn});
  Enter("0,0.5,0.5,0.5,0.5");
  Step(2);
  EXPECT_EQ(spawns.Count(core::C_ARPlaneSpawn::Cb_ARSpawn), 2);  // The guide's preset and the sign.
  StepSeconds(12);
  ASSERT_NEAR(content->SignPhase(), 1, 0.01f);
  // Init starts over with the objects already there: the spawn count stays at two.
  content->Init();
  EXPECT_EQ(Current(), Stage::Ready);
  EXPECT_EQ(content->SignPhase(), 0);
  EXPECT_EQ(GuideScale(), 0);
  EXPECT_EQ(spawns.Count(core::C_ARPlaneSpawn::Cb_ARSpawn), 2);
  // Four waits of 0.5 s make 2 s, and each step may come a frame late, so 2.4 s is enough to reach
  // the fade.
  StepSeconds(2.4f);
  EXPECT_EQ(Current(), Stage::SignFadeIn);
  EXPECT_GT(content->SignPhase(), 0);
}

}  // namespace
}  // namespace quorva::trail
