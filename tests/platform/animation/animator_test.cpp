/*
 * Plays a small state machine on a pet with one arm and checks the arm's position, the current
 * state and the event methods called. The fixture builds clip, controller and pet from JSON; the
 * tests then set parameters, add events to the loaded clip and step frames. A frame lasts 1/30 s,
 * so the expected poses follow from counting frames. When a parameter or trigger starts a state,
 * the first step enters it at time 0 and later steps advance it.
 */
#include "platform/animation/animator.h"

#include "platform/animation/register_types.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EventEar final : public Behaviour {
 public:
  void Hear(std::string text) { heard.push_back(text); }
  void Count(int number) { heard.push_back(std::to_string(number)); }
  void Vanish() { DestroyImmediate(Owner()); }

  std::vector<std::string> heard;

  QUORVA_DESCRIBE(EventEar, Behaviour, Methods(Hear, Count, Vanish));
};

class AnimatorTest : public SceneTest {
 protected:
  // The types must be registered before JSON that names them by $type is read. The arm rests at z
  // = 9, which no clip here keys, so that value marks the rest pose. Slot's clip, Motion, has no
  // curves until an override fills it.
  AnimatorTest() {
    RegisterAnimationTypes();
    Register<EventEar>();
    AddResource("slide.json", R"({"$type": "AnimationClip",
      "curves": [{"path": "Arm", "property": "localPosition", "keys": [[0, 0, 0, 0], [1, 3, 0, 0]]}]})");
    AddResource("pet.json", R"({"$type": "AnimatorController",
      "parameters": [{"name": "State", "type": "Int"}, {"name": "Rate", "value": 1}, {"name": "Go", "type": "Trigger"}],
      "states": [
        {"name": "Idle", "transitions": [{"to": "Slot", "when": ["Go"], "duration": 0},
                                         {"to": "Raised", "when": ["State == 1", "Rate > 0.5"], "duration": 1}]},
        {"name": "Raised", "clip": {"curves": [{"path": "Arm", "property": "localPosition", "keys": [[0, 0, 6, 0]]}]}},
        {"name": "Slot", "clip": {"name": "Motion"}, "loop": true, "transitions": [{"to": "Idle", "exitTime": 1}]},
        {"name": "Walk", "clip": "slide", "loop": true, "speedParameter": "Rate"}],
      "anyState": [{"to": "Walk", "when": ["State == 2"], "duration": 0}]})");
    pet = Spawn(R"({"name": "Pet", "components": [{"$type": "Animator", "controller": "pet"}, {"$type": "EventEar"}],
                    "children": [{"name": "Arm", "position": [0, 0, 9]}]})");
    animator = pet->GetComponent<Animator>();
    // This is the same clip that Walk plays, so events added to it reach the pet.
    slide = Resources::Require<AnimationClip>("slide");
  }

  std::string State() { return animator->CurrentState().name; }
  Vec3 Arm() { return Get("Arm")->LocalPosition(); }
  // Takes the list and leaves it empty, so each check sees just the calls since the last one.
  std::vector<std::string> Heard() { return std::exchange(pet->GetComponent<EventEar>()->heard, {}); }

  Ref<SceneObject> pet;
  Ref<Animator> animator;
  AssetRef<AnimationClip> slide;
};

TEST_F(AnimatorTest, CrossFadesFromRestOnceAllConditionsHold) {
  animator->SetInteger("State", 1);
  // The condition is a strict >, so 0.5 fails it and the pet stays in Idle although State == 1
  // holds.
  animator->SetFloat("Rate", 0.5f);
  Step(3);
  EXPECT_EQ(State(), "Idle");
  animator->SetFloat("Rate", 1);
  // The first step starts the 1 s fade and ten more bring it to 1/3: from rest (0, 0, 9) towards
  // (0, 6, 0) that is (0, 2, 6). The state already counts as Raised during the fade.
  Step(11);
  EXPECT_EQ(State(), "Raised");
  EXPECT_THAT(Arm(), Near(Vec3(0, 2, 6)));

  // State goes back to 0 first, or Idle's own transition would lead to Raised again.
  animator->SetInteger("State", 0);
  animator->CrossFade("Idle", 0.1f);
  Step(5);
  EXPECT_THAT(Arm(), Near(Vec3(0, 0, 9)));
  Get("Arm")->SetLocalPosition(Vec3(1));
  Step();
  EXPECT_EQ(Arm(), Vec3(1)) << "what no clip keys is left alone";
}

TEST_F(AnimatorTest, LoopsAtItsSpeedWithEventsOnEveryLoop) {
  // The latest event is added first: events fire by time, and the two at time 0 in the order they
  // were added.
  slide->AddEvent({"Hear", 1, "end"});
  slide->AddEvent({"Hear", 0, "first"});
  slide->AddEvent({"Hear", 0, "second"});
  animator->SetInteger("State", 2);
  animator->SetFloat("Rate", 2);
  Step();
  EXPECT_THAT(Heard(), ElementsAre("first", "second"));
  // Twenty frames at rate 2 cover 20/30 * 2 = 4/3 of the 1 s clip, past its end and through time 0
  // of the next loop. State stays 2 throughout, so the any-state transition must not enter Walk
  // again, or the time would fall back to 0.
  Step(20);
  EXPECT_THAT(Heard(), ElementsAre("end", "first", "second"));
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 4 / 3.0f, 1e-4f);

  animator->speed = 0;
  Step(40);
  EXPECT_THAT(Arm(), Near(Vec3(1, 0, 0)));
  EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(AnimatorTest, AMarkGivesItsTextToAMethodThatTakesTextAndElseItsInteger) {
  // An event holds method, time, text and integer. The parameter type of the method decides: Hear
  // takes a string and gets "text", Count takes an int and gets 7 or 1, whatever the text says.
  slide->AddEvent({"Hear", 0, "text", 7});
  slide->AddEvent({"Count", 0, "", 7});
  slide->AddEvent({"Count", 0.5f, "not a number", 1});
  animator->SetInteger("State", 2);
  Step(16);
  EXPECT_THAT(Heard(), ElementsAre("text", "7", "1"));
}

TEST_F(AnimatorTest, AnOverriddenClipEndsWithItsEventAndDoesNotBeginAgainWhileFadingOut) {
  const auto table = MakeAsset<AnimatorOverrideController>(animator->Controller());
  animator->SetController(table);
  EXPECT_TRUE(table->Clip("Motion")->IsEmpty());
  slide->AddEvent({"Hear", 0, "start"});
  slide->AddEvent({"Hear", slide->Length(), "end"});
  table->SetClip("Motion", slide);
  animator->SetTrigger("Go");
  // The 30th step stands at 29/30 s, just short of the end event; one more reaches it.
  Step(30);
  EXPECT_THAT(Heard(), ElementsAre("start"));
  Step();
  EXPECT_THAT(Heard(), ElementsAre("end"));
  // Slot loops, but exitTime 1 leaves it after one pass. Fading out must not run into a second
  // loop that calls "start" again.
  Step(60);
  EXPECT_EQ(State(), "Idle");
  EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(AnimatorTest, AClipEnteredWithoutAFadeBeginsOnce) {
  AddResource("act.json", R"({"$type": "AnimationClip",
      "curves": [{"path": "Arm", "property": "localPosition", "keys": [[0, 0, 0, 0], [2, 3, 0, 0]]}]})");
  AddResource("deer.json", R"({"$type": "AnimatorController", "states": [
      {"name": "Walk", "clip": "walk", "transitions": [{"to": "Acting", "exitTime": 1, "duration": 0}]},
      {"name": "Acting", "clip": "act"}]})");
  AddResource("walk.json", R"({"$type": "AnimationClip",
      "curves": [{"path": "Arm", "property": "localPosition", "keys": [[0, 0, 0, 0], [0.5, 3, 0, 0]]}]})");
  const auto act = Resources::Require<AnimationClip>("act");
  const auto walk = Resources::Require<AnimationClip>("walk");
  act->AddEvent({"Hear", 0, "acting"});
  act->AddEvent({"Hear", 2, "acted"});
  walk->AddEvent({"Hear", 0, "walking"});
  walk->AddEvent({"Hear", 0.5f, "walked"});
  animator->SetController(Resources::Require<AnimatorController>("deer"));
  for (int frame = 0; frame < 120; ++frame) Step();
  EXPECT_EQ(State(), "Acting");
  EXPECT_THAT(Heard(), ElementsAre("walking", "walked", "acting", "acted"));
}

TEST_F(AnimatorTest, ReplacingAPlayingClipResetsNothing) {
  AddResource("other.json",
              R"({"$type": "AnimatorOverrideController", "base": "pet", "overrides": {"Motion": "slide"}})");
  const auto table = MakeAsset<AnimatorOverrideController>(Resources::Require<AnimatorController>("other"));
  EXPECT_EQ(table->Clip("Motion"), slide);
  animator->SetController(table);
  animator->PlayFrom("Walk", 0.5f);
  // The new clip has slide's curves but lasts 2 s. The state keeps its normalized time and goes on
  // from there: 0.5 + 6/30/2 = 0.6. That is 1.2 s, past the last key at 1 s, so the arm holds (3,
  // 0, 0).
  table->SetClip("slide", Resources::Source()
                              .Parse(R"({"$type": "AnimationClip", "source": "slide", "length": 2})", "long.json")
                              .As<AnimationClip>());
  Step(6);
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.6f, 1e-4f);
  EXPECT_THAT(Arm(), Near(Vec3(3, 0, 0)));
}

TEST_F(AnimatorTest, OnlyDeactivationResetsIt) {
  animator->SetInteger("State", 2);
  Step(2);
  animator->SetEnabled(false);
  Step(9);
  animator->SetEnabled(true);
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 1 / 30.0f, 1e-4f);

  // The pass with true has to come first, as the one with false throws away the state and the
  // parameter.
  for (const bool keep : {true, false}) {
    animator->keepStateWhenInactive = keep;
    pet->SetActive(false);
    pet->SetActive(true);
    EXPECT_EQ(State(), keep ? "Walk" : "Idle");
    EXPECT_EQ(animator->GetInteger("State"), keep ? 2 : 0);
  }
}

TEST_F(AnimatorTest, SurvivesMissingThingsAndItsOwnDestruction) {
  animator->SetFloat("Unknown", 1);
  animator->Play("Unknown");
  const Ref<Animator> bare = SceneObject::Create("Bare")->AddComponent<Animator>();
  bare->SetInteger("State", 1);
  EXPECT_EQ(bare->GetInteger("State"), 0);
  bare->SetController(animator->Controller());
  bare->Play("Raised");

  // Vanish destroys the pet while Hear is still due at the same time, so the animator has to cope
  // with losing its object in the middle of its events.
  slide->AddEvent({"Vanish", 0.5f});
  slide->AddEvent({"Hear", 0.5f});
  animator->Play("Walk");
  Step(2);
  DestroyImmediate(Named("Arm"));
  Step(20);
  EXPECT_FALSE(pet);
  EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("no state \"Unknown\""), HasSubstr("localPosition at \"Arm\"")));
}

TEST_F(AnimatorTest, KeysFlagsFieldsMaterialsAndAngles) {
  Spawn(R"({"components": [{"$type": "Animator", "controller": {"states": [{"clip": {"curves": [
      {"path": "Lamp", "property": "localEulerAngles", "keys": [[0, 0, 0, 0], [1, 0, 360, 0]]},
      {"path": "Lamp", "component": "Light", "property": "range", "interpolation": "Cubic", "keys": [[0, 0], [1, 27]]},
      {"path": "Lamp", "component": "Light", "property": "enabled", "keys": [[0, false]]},
      {"path": "Lamp", "property": "materialFloat._Value", "keys": [[0, 0], [1, 3]]},
      {"path": "Lamp", "property": "active", "interpolation": "Step", "keys": [[0, true], [0.9, false]]}]}}]}}],
    "children": [{"name": "Lamp", "components": [{"$type": "Light"}, {"$type": "MeshRenderer", "materials": [{}]}]}]})");
  // At t = 20/30 = 2/3 the angle is 360 * 2/3 = 240, so angles blend as numbers; blended as
  // rotations, 0 and 360 would be one pose and nothing would turn. Cubic gives 27 * (3t^2 - 2t^3)
  // = 20, and the linear material value is 3 * 2/3 = 2.
  Step(20);
  EXPECT_THAT(Get("Lamp")->Rotation(), Near(Euler(0, 240, 0)));
  EXPECT_NEAR(Get<Light>("Lamp")->range, 20, 1e-3f);
  EXPECT_FALSE(Get<Light>("Lamp")->IsActiveAndEnabled());
  EXPECT_NEAR(Get<Renderer>("Lamp")->SharedMaterial()->GetFloat("_Value"), 2, 1e-4f);
  EXPECT_TRUE(Named("Lamp")->ActiveSelf());
  Step(20);
  EXPECT_FALSE(Named("Lamp")->ActiveSelf());
}

TEST_F(AnimatorTest, RefusesBrokenFiles) {
  // Each state is pasted into a controller that has no parameters. "X > y" fails on its right
  // side, before the undeclared X matters.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"transitions": [{"to": "Nowhere"}]})", "no state \"Nowhere\""},
      {R"({"name": "A", "transitions": [{"to": "A", "when": ["!Ghost"]}]})", "no parameter \"Ghost\""},
      {R"({"name": "A", "transitions": [{"to": "A", "when": ["X > y"]}]})", "does not compare"},
      {R"({"clip": {"curves": [{}]}})", "needs a key"},
      {R"({"clip": {"curves": [null]}})", "needs a key"},
      {R"({"clip": {"curves": [{"keys": [[1, 0], [0, 0]]}]}})", "not in order"},
      {R"({"clip": {"curves": [{"keys": [[0, 1, 2, 3, 4, 5]]}]}})", "one to four"}};
  for (const auto& [state, message] : cases) {
    const std::string json = fmt::format(R"({{"$type": "AnimatorController", "states": [{}]}})", state);
    EXPECT_THAT([&] { Resources::Source().Parse(json, "bad.json"); },
                testing::ThrowsMessage<Error>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace quorva::test
