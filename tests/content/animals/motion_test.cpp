/*
 * Plays motion sets on a spawned pet and checks which clip runs, what waits and what is reported
 * as cancelled. Choices arrive as nodes, the pet's player starts, queues or ends a motion, and the
 * animator's state machine shows the result. The sets come from Once, whose clip lasts one second,
 * and Loop, whose clip lasts five, so the stepped times are picked around those lengths. Dragging
 * is imitated by setting the animation Move_Control, and Idle ends it.
 */
#include "content/animals/motion/animal_audio_controller.h"
#include "content/animals/pet/animal_move_controller.h"
#include "platform/base/text.h"
#include "platform/render/camera.h"
#include "tests/content/animals/pet_test.h"
#include "tests/support/touch/touch.h"

namespace quorva::animals {
namespace {

using namespace testing;

class Motion : public PetTest {
 protected:
  /// The motions that begin from now on.
  const std::vector<std::string>& Started() {
    // The handler belongs to the current pet's player, so call this after SpawnPet. Keep the
    // result by reference: a copy would miss the motions that begin later.
    Player()->OnMotion = [this](const std::string& name) { started_.push_back(name); };
    return started_;
  }

 private:
  std::vector<std::string> started_;
};

TEST_F(Motion, AChoicePlaysOnceAndTheSecondCancelsIt) {
  SpawnPet();
  Choose("wave", {Once("wave", true)});
  EXPECT_EQ(Playing(), "wave");
  EXPECT_TRUE(Pet()->bUseAnimBone);
  EXPECT_FALSE(Get<AnimalMoveController>("Pet")->IsMoveable);
  // The clip lasts one second; the rest leaves room for the change back to idle.
  StepSeconds(1.2f);
  EXPECT_EQ(Playing(), "idle");
  EXPECT_TRUE(Get<AnimalMoveController>("Pet")->IsMoveable);
  EXPECT_THAT(Cancelled(), IsEmpty());

  // A motion that has run to its end is still the chosen one, so the same id cancels it. No set is
  // sent this time, as the pet keeps those it got before.
  Choose("wave");
  EXPECT_THAT(Cancelled(), ElementsAre("wave"));
  EXPECT_EQ(Playing(), "idle");
  Choose("wave");
  EXPECT_EQ(Playing(), "wave");
}

TEST_F(Motion, OnlyTheLatestChoiceWaitsForThePlayingOne) {
  SpawnPet({Motions("all", {Once("wave"), Once("bow"), Once("spin")})});
  const auto& started = Started();
  for (const char* motion : {"wave", "bow", "spin", "unknown"}) Choose(motion);
  EXPECT_EQ(Playing(), "wave");
  StepSeconds(4);
  // "bow" waited until "spin" took its place, and "unknown", which has no set, did not push "spin"
  // out. Four seconds would have been enough for three clips, so a queued "bow" would show up
  // here.
  EXPECT_THAT(started, ElementsAre("wave", "spin"));
}

TEST_F(Motion, ALoopPlaysUntilItIsEndedAndTheNextWaitsAShareOfItsClip) {
  SpawnPet({Motions("all", {Loop("sit"), Once("wave")})});
  Choose("sit");
  // Longer than two rounds of the five second clip, so the loop has really repeated.
  StepSeconds(11);
  EXPECT_EQ(Playing(), "sit");

  Choose("wave");
  StepSeconds(0.3f);
  EXPECT_EQ(Playing(), "idle");
  StepSeconds(0.2f);
  EXPECT_EQ(Playing(), "wave");
}

TEST_F(Motion, IdleTimeIsFilledWithoutRepeatsUntilAllHavePlayed) {
  SpawnPet({Motions("all", {Once("a", true), Once("b", true), Once("c", true), Once("never")})});
  const auto& started = Started();
  StepSeconds(10);
  Player()->IsRandomMotion = true;
  StepSeconds(4.8f);
  // Covers both spans: ten seconds with random motions off, and 4.8 seconds after they were turned
  // on, which is still too early for the first.
  EXPECT_THAT(started, IsEmpty());

  StepSeconds(32);
  // With a wait of about 5 seconds and a clip of 1, motions start near 5, 11, 17, 23, 29 and 35
  // seconds, and the 36.8 that have passed end before a seventh. "never" is missing because it is
  // not a trigger. This must be an ASSERT, since the ranges below reach three entries in.
  ASSERT_EQ(started.size(), 6);
  EXPECT_THAT(std::vector(started.begin(), started.begin() + 3), UnorderedElementsAre("a", "b", "c"));
  EXPECT_THAT(std::vector(started.begin() + 3, started.end()), UnorderedElementsAre("a", "b", "c"));
}

TEST_F(Motion, ATapOnTheAnimalStartsARandomOne) {
  SpawnPet({Motions("all", {Once("bow", true)})});
  // Level with the camera and in front of it, so the pet has a point on the screen to tap.
  Get("Pet")->SetPosition({0, 1.5f, 3});
  const Vec2 onPet = camera->GetComponent<Camera>()->WorldToScreenPoint(Get("Pet")->Position());
  // A tap in the corner misses the pet, so it must not start anything.
  test::Tap(Vec2(1, 1));
  test::Hold({{0, onPet}});
  Step(2);
  EXPECT_EQ(Playing(), "idle");
  test::Lift();
  EXPECT_EQ(Playing(), "bow");
}

TEST_F(Motion, DraggingInterruptsDropsChoicesAndResumes) {
  SpawnPet({Motions("all", {Loop("sit"), Once("wave")})});
  Choose("sit");
  Pet()->Set_AnimalAnimation(EAnimalAnimation::Move_Control);
  Choose("wave");
  EXPECT_EQ(Playing(), "walk");
  // The same 7 that the controller's walking state tests before it lets go.
  EXPECT_EQ(Pet()->Get_AnimalAnimation(), 7);

  Pet()->Set_AnimalAnimation(EAnimalAnimation::Idle);
  StepSeconds(2);
  // The loop that was interrupted comes back, while "wave", chosen during the drag, is lost and
  // not queued.
  EXPECT_EQ(Playing(), "sit");

  Named("Pet")->SetActive(false);
  Named("Pet")->SetActive(true);
  Step();
  EXPECT_EQ(Playing(), "sit");
}

TEST_F(Motion, ARandomOneThatIsChosenGoesOnAndDoesNotBlockAfterADrag) {
  SpawnPet({Motions("all", {Once("bow", true), Once("wave")})});
  const auto& started = Started();
  // "bow" is the one trigger in the set, so the random pick is certain.
  Player()->Start_RandomAnimation();
  Step(2);
  Choose("bow");
  EXPECT_THAT(Cancelled(), IsEmpty());

  Pet()->Set_AnimalAnimation(EAnimalAnimation::Move_Control);
  StepSeconds(2);
  Pet()->Set_AnimalAnimation(EAnimalAnimation::Idle);
  Choose("wave");
  Step(2);
  // "bow" is listed once: choosing it did not start it again, and neither did the end of the drag.
  EXPECT_THAT(started, ElementsAre("bow", "wave"));
}

TEST_F(Motion, ASetThatCannotReportItsEndDoesNotBlockTheNext) {
  SpawnPet({Motions("all", {Once("wave")})});
  // The sets lack, in turn, any animation info, the clip itself, and a clip name that the
  // controller knows.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"bare", R"({"name": "bare"})", ""},
      {"absent", R"({"name": "absent", "animationInfos": [{"clipName": "Motion"}]})",
       "AnimationClip is null - clip: Motion"},
      {"misfit", Replace(Once("misfit"), "\"Motion\"", "\"Fly\""), "has no clip \"Fly\""},
  };
  for (const auto& [name, set, error] : cases) {
    Choose(name, {set});
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_EQ(errors.empty(), error.empty()) << name;
    // Each also holds for an empty list, so the line before has to tell whether an error came at
    // all.
    EXPECT_THAT(errors, Each(HasSubstr(error)));
    StepSeconds(1.2f);

    // The set chosen above lies between two choices of "wave". Without it, the second round would
    // cancel "wave" and not play it.
    Choose("wave");
    EXPECT_EQ(Playing(), "wave") << name;
    StepSeconds(1.2f);
  }
}

TEST_F(Motion, PropsAndEffectsFollowTheirMotion) {
  // Ends with a comma, because Once puts it in front of the clip's own keys.
  const std::string hearts = R"("effectDatas": [{"parentName": "Head",
      "effectPrefab": {"name": "Hearts", "components": [{"$type": "ParticleSystem"}]}}],)";
  SpawnPet();
  Choose("play", {Replace(Once("play", false, hearts), R"("isTrigger")",
                          R"("propObjInfos": [{"prefab": {"name": "Ball"}}], "isTrigger")")});
  // Taken as the last child: the prefab's Nose and Ear come before it.
  const Ref<SceneObject> effect = Get("Head")->Children().back()->Owner();
  EXPECT_TRUE(Named("Ball")->ActiveSelf());
  EXPECT_TRUE(effect->ActiveSelf());
  StepSeconds(1.2f);
  EXPECT_FALSE(Named("Ball")->ActiveSelf());
  // The prop goes with its motion, but the effect outlives the clip and is stopped by the drag.
  EXPECT_TRUE(effect->ActiveSelf());
  Pet()->Set_AnimalAnimation(EAnimalAnimation::Move_Control);
  EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(Motion, SoundsFollowClipsPausesAndTheEndOfALoop) {
  SpawnPet({Motions("all", {Loop("sit")})});
  AnimationInfo clip;
  clip.animationClip = MakeAsset<AnimationClip>();
  clip.animationClip->SetName("sit");
  Sound hum;
  // Ten minutes of samples, so the sound cannot run out by itself and any silence comes from the
  // controller.
  hum.samples.resize(hum.sampleRate * 600);
  clip.audioClip = MakeAsset<AudioClip>(std::move(hum));
  Get<AnimalAudioController>("Model")->Add_AudioClip("sit", clip);
  const Ref<AudioSource> source = Get<AudioSource>("Model");

  Choose("sit");
  EXPECT_TRUE(source->IsPlaying());
  // Just "y" means paused; any other text resumes.
  for (const std::string paused : {"y", "whatever"}) {
    core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_Native::Cb_ApplicationPause, paused);
    EXPECT_EQ(source->IsPlaying(), paused != "y");
    EXPECT_EQ(PetAnimator()->speed, paused == "y" ? 0 : 1);
  }

  Choose("sit");
  // Ending the loop fades the sound out. Once it has stopped, the volume is back at 1, so the next
  // sound does not start quiet.
  EXPECT_THAT(source->Volume(), AllOf(Gt(0), Lt(1)));
  StepSeconds(0.2f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Volume(), 1);
}

TEST_F(Motion, ParametersAreCutAndNegated) {
  SpawnPet();
  using enum ParamConditionMode;
  // The lists hold floats, ints and bools, in that order. An int is cut towards zero: -2.9 becomes
  // -2, not -3.
  AnimationParamDatas{{{NotEqual, "Speed", 7}}, {{Equals, "State", -2.9f}}, {{NotEqual, "Loop", true}}}.WriteTo(
      *PetAnimator());
  EXPECT_EQ(Pet()->Get_AnimationMoveSpeed(), 1);
  EXPECT_EQ(Pet()->Get_AnimalAnimation(), -2);
  EXPECT_TRUE(PetAnimator()->GetBool("Loop"));
  AnimationParamDatas{{}, {{NotEqual, "State", 4}}, {}}.WriteTo(*PetAnimator());
  // NotEqual does not store its 4, nor does it leave the -2 from before: the parameter becomes 0.
  EXPECT_EQ(Pet()->Get_AnimalAnimation(), 0);
}

}  // namespace
}  // namespace quorva::animals
