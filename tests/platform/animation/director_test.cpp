/*
 * Plays a timeline with one animation track and one activation track, and checks what it does to
 * an arm and a lamp. The fixture turns JSON into a template, and each copy of it has its own
 * director, rig and lamp. Tests either set a time and call Evaluate, or call Play and step frames,
 * which run at the director's speed. When the director lets go, through Stop, a rebuild or a new
 * binding, the objects return to how they were before it drove them.
 */
#include "platform/animation/director.h"

#include "platform/animation/animator.h"
#include "platform/animation/register_types.h"
#include "platform/reflect/type_builder.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::test {
namespace {

/// Records where the arm is when late update comes, and then moves it away, as a pose correction would.
class LateProbe final : public Behaviour {
 public:
  Ref<Transform> arm;
  std::vector<Vec3> seen;

 private:
  void LateUpdate() override {
    seen.push_back(arm->LocalPosition());
    // The shift would pile up from frame to frame unless something writes the whole pose again
    // before the next late update.
    arm->SetLocalPosition(arm->LocalPosition() + Vec3(100, 0, 0));
  }

  QUORVA_DESCRIBE(LateProbe, Behaviour, Fields(arm));
};

class DirectorTest : public SceneTest {
 protected:
  // The slide starts at 0.5 s, so at director time t the arm is at x = t - 0.5 until 2.5 s. Its
  // rest position has y = 5, which the slide never gives, so y = 5 shows that the director has let
  // go. The lamp's clips are listed out of order.
  DirectorTest() {
    RegisterAnimationTypes();
    Register<LateProbe>();
    // The arm slides 1 m a second along x for 2 s, then holds; the lamp is on from 1 s to 2 s and from 3 s to 3.5 s.
    AddResource("slide.json", R"({"$type": "AnimationClip",
      "curves": [{"path": "Arm", "property": "localPosition", "keys": [[0, 0, 0, 0], [2, 2, 0, 0]]}]})");
    AddResource("show.json", R"({"$type": "Timeline", "tracks": [
      {"name": "Rig Animation", "clips": [{"clip": "slide", "start": 0.5}]},
      {"name": "Lamp", "kind": "Activation", "clips": [{"start": 3, "duration": 0.5}, {"start": 1, "duration": 1}]}]})");
    AddResource("show_rig.json", R"({"name": "Show",
      "components": [{"$type": "Director", "timeline": "show", "bindings": {"Rig Animation": "Rig", "Lamp": "Lamp"}}],
      "children": [{"name": "Rig", "components": [{"$type": "Animator"}], "children": [{"name": "Arm", "position": [0, 5, 0]}]},
                   {"name": "Lamp", "active": false}]})");
  }

  Ref<SceneObject> SpawnShow() { return Instantiate(Resources::Require<Template>("show_rig")); }

  static Vec3 ArmOf(Ref<SceneObject> show) { return show->GetTransform()->Find("Rig/Arm")->LocalPosition(); }
  static Ref<SceneObject> LampOf(Ref<SceneObject> show) { return show->GetTransform()->Find("Lamp")->Owner(); }
};

TEST_F(DirectorTest, LoadsATimelineThatEndsWithItsLastClip) {
  const auto show = Resources::Require<Timeline>("show");
  // The slide ends at 0.5 + 2 = 2.5 s and the lamp's last clip at 3 + 0.5 = 3.5 s; the later end
  // counts.
  EXPECT_EQ(show->Duration(), 3.5);
  ASSERT_EQ(show->Tracks().size(), 2u);
  EXPECT_EQ(show->Tracks()[0].name, "Rig Animation");
  EXPECT_EQ(show->Tracks()[0].clips[0].duration, 2) << "an animation clip lasts as long as its clip";
  EXPECT_EQ(show->Tracks()[1].clips[0].start, 1) << "clips are put in order";
  EXPECT_EQ(show->FindTrack("Lamp")->kind, TrackKind::Activation);

  // Tracks are found and bound by name, so two with the same name are refused.
  AddResource("twice.json", R"({"$type": "Timeline", "duration": 9, "tracks": [{"name": "A"}, {"name": "A"}]})");
  EXPECT_THROW(Resources::Require<Timeline>("twice"), Error);
  TakeErrors();
  AddResource("long.json",
              R"({"$type": "Timeline", "duration": 9, "tracks": [{"name": "A", "clips": [{"start": 1}]}]})");
  // A stated duration wins over the end of the last clip.
  EXPECT_EQ(Resources::Require<Timeline>("long")->Duration(), 9);
}

TEST_F(DirectorTest, CopiesBindTheirOwnObjectsAndBindingsChangeAtRunTime) {
  const auto first = SpawnShow();
  const auto second = SpawnShow();
  const auto director = second->GetComponent<Director>();
  EXPECT_TRUE(director->GetBinding("Rig Animation") == second->GetTransform()->Find("Rig")->Owner());
  EXPECT_TRUE(director->GetBinding("Lamp") == LampOf(second));
  EXPECT_FALSE(director->GetBinding("Nothing"));

  // Setting the time moves nothing yet; Evaluate writes the pose for it, x = 1.5 - 0.5 = 1, and
  // leaves the other copy alone.
  director->SetTime(1.5);
  director->Evaluate();
  EXPECT_THAT(ArmOf(second), Near(Vec3(1, 0, 0)));
  EXPECT_TRUE(LampOf(second)->ActiveSelf());
  EXPECT_THAT(ArmOf(first), Near(Vec3(0, 5, 0)));
  EXPECT_FALSE(LampOf(first)->ActiveSelf());

  // Bound elsewhere, the track lets go of what it drove.
  director->SetBinding("Rig Animation", first->GetTransform()->Find("Rig")->GetComponent<Animator>());
  // With no object bound, the lamp falls back to inactive, as it was before the track lit it.
  director->SetBinding("Lamp", nullptr);
  EXPECT_TRUE(director->GetBinding("Rig Animation") == first->GetTransform()->Find("Rig")->GetComponent<Animator>());
  director->Evaluate();
  EXPECT_THAT(ArmOf(second), Near(Vec3(0, 5, 0)));
  EXPECT_FALSE(LampOf(second)->ActiveSelf());
  EXPECT_THAT(ArmOf(first), Near(Vec3(1, 0, 0)));
}

TEST_F(DirectorTest, PlaysAfterTheAnimatorsAndEvaluatingRewritesThePoseWhilePaused) {
  AddResource("still.json", R"({"$type": "AnimatorController", "states": [{"name": "Still",
    "clip": {"curves": [{"path": "Arm", "property": "localPosition", "keys": [[0, 0, 0, 6]]}]}}]})");
  const auto show = SpawnShow();
  // The rig's animator has a controller that keys the arm too; the director's pose must be the one late update sees.
  show->GetTransform()->Find("Rig")->GetComponent<Animator>()->SetController(
      Resources::Require<AnimatorController>("still.json"));
  const auto probe = show->AddComponent<LateProbe>();
  probe->arm = show->GetTransform()->Find("Rig/Arm");
  const auto director = show->GetComponent<Director>();
  director->Play();
  StepSeconds(1.5f);
  ASSERT_FALSE(probe->seen.empty());
  EXPECT_THAT(probe->seen.back(), Near(Vec3(1, 0, 0), 1e-4f));
  EXPECT_NEAR(director->Time(), 1.5, 1e-4);

  director->Pause();
  probe->seen.clear();
  // The probe moves the arm by 100 each frame, so reading exactly (0, 0, 6) shows that the
  // animator writes its pose anew while the director is paused.
  Step(3);
  EXPECT_NEAR(director->Time(), 1.5, 1e-4) << "a paused director stands still";
  EXPECT_THAT(probe->seen.back(), Near(Vec3(0, 0, 6))) << "the animator has the pose to itself";

  director->Evaluate();
  EXPECT_THAT(ArmOf(show), Near(Vec3(1, 0, 0), 1e-4f));
  // The second call must give the same pose: evaluating replaces the pose and adds nothing to the
  // last one.
  director->Evaluate();
  EXPECT_THAT(ArmOf(show), Near(Vec3(1, 0, 0), 1e-4f));

  director->Resume();
  StepSeconds(0.5f);
  EXPECT_NEAR(director->Time(), 2, 1e-4);
  EXPECT_TRUE(director->IsPlaying());
}

TEST_F(DirectorTest, SpeedRunsTheTimeUntilTheEndWhichHolds) {
  const auto show = SpawnShow();
  const auto director = show->GetComponent<Director>();
  director->Play();
  // Half a second at speed 2 takes the director to 1 s, where the arm is at 1 - 0.5 = 0.5.
  director->SetSpeed(2);
  StepSeconds(0.5f);
  EXPECT_NEAR(director->Time(), 1, 1e-4);
  EXPECT_THAT(ArmOf(show), Near(Vec3(0.5f, 0, 0), 1e-4f));

  // Rebuilding resets the speed to 1 but keeps the time and goes on playing: from 1 s, another
  // half second leads to 1.5 s.
  director->RebuildGraph();
  EXPECT_EQ(director->Speed(), 1);
  EXPECT_THAT(ArmOf(show), Near(Vec3(0, 5, 0))) << "rebuilding lets go of the pose until the next evaluation";
  StepSeconds(0.5f);
  EXPECT_NEAR(director->Time(), 1.5, 1e-4);
  EXPECT_THAT(ArmOf(show), Near(Vec3(1, 0, 0), 1e-4f));

  director->SetSpeed(0);
  Step(3);
  EXPECT_NEAR(director->Time(), 1.5, 1e-4);
  EXPECT_THROW(director->SetSpeed(-1), Error);

  // Ten seconds' worth of time from 1.5 s would overshoot, so the time is cut to exactly 3.5 and
  // playing ends. The arm holds x = 2, the slide's last key.
  director->SetSpeed(10);
  StepSeconds(1);
  EXPECT_EQ(director->Time(), 3.5);
  EXPECT_FALSE(director->IsPlaying());
  EXPECT_THAT(ArmOf(show), Near(Vec3(2, 0, 0), 1e-4f)) << "the last pose holds";

  director->Resume();
  EXPECT_FALSE(director->IsPlaying()) << "an ended director is not paused";
  director->SetSpeed(1);
  director->Play();
  StepSeconds(0.5f);
  EXPECT_NEAR(director->Time(), 0.5, 1e-4) << "playing from the end starts again";

  director->Stop();
  EXPECT_EQ(director->Time(), 0);
  EXPECT_FALSE(director->IsPlaying());
  EXPECT_THAT(ArmOf(show), Near(Vec3(0, 5, 0))) << "stopping puts the pose back";
}

TEST_F(DirectorTest, AnActivationTrackShowsItsObjectWithinItsClipsAndStoppingPutsItBack) {
  const auto show = SpawnShow();
  const auto director = show->GetComponent<Director>();
  const auto lamp = LampOf(show);
  struct Case {
    double time;
    bool active;
  };
  // A clip includes its start and excludes its end: on at 1, off at 2 and at 3.5. The times also
  // jump backwards and past the end, so the result depends on the time alone and not on the one
  // before.
  for (const Case c : {Case{0.5, false},
                       {1, true},
                       {1.99, true},
                       {2, false},
                       {2.5, false},
                       {3.2, true},
                       {3.5, false},
                       {0.9, false},
                       {9, false}}) {
    director->SetTime(c.time);
    director->Evaluate();
    EXPECT_EQ(lamp->ActiveSelf(), c.active) << c.time;
  }

  director->SetTime(1.5);
  director->Evaluate();
  director->Stop();
  EXPECT_FALSE(lamp->ActiveSelf());

  // After Stop the director has to note the lamp's state afresh when it next drives it; the
  // inactive state from the first run would be wrong now.
  lamp->SetActive(true);
  director->SetTime(2.5);
  director->Evaluate();
  EXPECT_FALSE(lamp->ActiveSelf());
  director->Stop();
  EXPECT_TRUE(lamp->ActiveSelf()) << "it was active before the director drove it";
}

}  // namespace
}  // namespace quorva::test
