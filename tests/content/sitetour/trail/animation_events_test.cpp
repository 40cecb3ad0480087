/*
 * These tests check how AnimationEventController turns marks on animation clips into start, end
 * and custom events for its own character. The fixture registers two clips and one animator graph,
 * then spawns two characters that share them, so a mark placed for one lies on the clip the other
 * plays too. Callbacks append to one shared list, and a test fires the trigger, steps time and
 * compares that list in order. The last test covers the animator's speed when the game pauses and
 * resumes.
 */
#include "content/sitetour/trail/animation/animation_event_controller.h"
#include "content/sitetour/trail/game/game_system.h"
#include "platform/animation/register_types.h"
#include "tests/content/sitetour/trail/trail_test.h"

namespace quorva::trail {
namespace {

using testing::ElementsAre;

/// Two characters share the clips "Wave" (2 s) and "Short" (1 s); "Walk" goes to "Wave" at the trigger "Go".
class TrailAnimationEvents : public TrailTest {
 protected:
  // The clips and the graph are added before the characters, whose JSON refers to them by name.
  // Both ask for a custom moment on "Wave" at 0.5 s, which leaves a single mark there, while start
  // and end get one mark for each character.
  TrailAnimationEvents() {
    RegisterAnimationTypes();
    AddResource("Wave.json", R"({"$type": "AnimationClip",
      "curves": [{"path": "", "property": "localPosition", "keys": [[0, 0, 0, 0], [2, 1, 0, 0]]}]})");
    AddResource("Short.json", R"({"$type": "AnimationClip",
      "curves": [{"path": "", "property": "localPosition", "keys": [[0, 0, 0, 0], [1, 1, 0, 0]]}]})");
    AddResource("guide.json", R"({"$type": "AnimatorController",
      "parameters": [{"name": "Go", "type": "Trigger"}],
      "states": [{"name": "Idle", "clip": "Short", "loop": true, "transitions": [{"to": "Wave", "when": ["Go"], "duration": 0}]},
                 {"name": "Wave", "clip": "Wave", "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0}]}]})");
    first = Character("First", R"([{"animName": "Wave", "customAnimationEvent": [{"time": 0.5}]}])");
    second = Character("Second", R"([{"animName": "Wave", "customAnimationEvent": [{"time": 0.5}]}])");
  }

  // The listeners are tied to the controller and write into the shared list under the character's
  // name, so a line shows which controller spoke, as in "First starts Wave".
  Ref<AnimationEventController> Character(const std::string& name, const std::string& customs) {
    const Ref<AnimationEventController> controller =
        Spawn(R"({"name": ")" + name +
              R"(", "components": [{"$type": "AnimationEventController", "customEventInfos": )" + customs +
              R"(}], "children": [{"name": "Model", "components": [{"$type": "Animator", "controller": "guide"}]}]})")
            ->GetComponent<AnimationEventController>();
    controller->startAnimEvent.Connect(
        {controller, [this, name](std::string clip) { heard.push_back(name + " starts " + clip); }});
    controller->endAnimEvent.Connect(
        {controller, [this, name](std::string clip) { heard.push_back(name + " ends " + clip); }});
    // Only the controller's list is emptied. The mark already made at 0.5 s stays on the clip, as
    // the first test still counts one.
    controller->customEventInfos.clear();
    return controller;
  }

  // Counts on the shared clip resource, not on a controller, so the result covers the marks of
  // both characters together.
  int Marks(const char* function) {
    const auto clip = Resources::Require<AnimationClip>("Wave");
    return static_cast<int>(std::ranges::count(clip->Events(), std::string(function), &AnimationEvent::functionName));
  }

  Ref<AnimationEventController> first;
  Ref<AnimationEventController> second;
  std::vector<std::string> heard;
};

TEST_F(TrailAnimationEvents, EachControllerHearsOnlyItsOwnAnimatorOnASharedClip) {
  EXPECT_EQ(Marks("OnStartAnimation"), 2);
  EXPECT_EQ(Marks("OnEndAnimation"), 2);
  EXPECT_EQ(Marks("OnCustomAnimEvent"), 1);
  // Initializing again must not add marks: the count stays at 2 instead of rising to 3.
  first->Initialize();
  EXPECT_EQ(Marks("OnStartAnimation"), 2);

  // The first step lets both characters enter "Idle", and clearing drops what was heard by then,
  // so the list begins at the trigger.
  Step();
  heard.clear();
  first->GetAnimator()->SetTrigger("Go");
  // "Wave" lasts 2 s and leaves at exit time 1, its end, so after 2.5 s "Short" has run for about
  // 0.5 s: it has started but not ended.
  StepSeconds(2.5f);
  // The second character loops "Short" all the while. Only those two lines are removed, so a stray
  // "Second starts Wave" would still fail the match.
  std::erase(heard, "Second starts Short");
  std::erase(heard, "Second ends Short");
  EXPECT_THAT(heard, ElementsAre("First starts Wave", "First ends Wave", "First starts Short"));
}

TEST_F(TrailAnimationEvents, CustomMomentsFireEachTimeTheClipPassesThem) {
  std::vector<std::string> moments;
  first->AddCustomEvent("Wave", 0.5f, {first, [&] { moments.push_back("first at 0.5"); }});
  // A second callback at the same moment joins the first one, and they run in the order they were
  // added.
  first->AddCustomEvent("Wave", 0.5f, {first, [&] { moments.push_back("again at 0.5"); }});
  first->AddCustomEvent("Wave", 1.25f, {first, [&] { moments.push_back("first at 1.25"); }});
  // 14 s lies beyond the 2 s clip, so this adds no mark and its callback must not run.
  first->AddCustomEvent("Wave", 14, {first, [&] { moments.push_back("never"); }});
  // The second character never gets the trigger. Its callback stays silent although the first
  // one's animator passes the shared mark at 1.25 s.
  second->AddCustomEvent("Wave", 1.25f, {second, [&] { moments.push_back("second at 1.25"); }});
  EXPECT_EQ(Marks("OnCustomAnimEvent"), 2);  // 0.5 and 1.25, each once for both.

  // The animator has no clip of this name, so the call logs an error. The test takes that error
  // out of the log and carries on.
  first->AddCustomEvent("Jump", 0.5f, {first, [&] { moments.push_back("jump"); }});
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Not Contains Animation - Jump")));

  for (int round = 0; round < 2; ++round) {
    first->GetAnimator()->SetTrigger("Go");
    // 2.4 s covers the 2 s of "Wave" and 0.4 s back in "Idle", the state from which the next
    // trigger can start "Wave" again.
    StepSeconds(2.4f);
  }
  EXPECT_THAT(moments, ElementsAre("first at 0.5", "again at 0.5", "first at 1.25", "first at 0.5", "again at 0.5",
                                   "first at 1.25"));
}

TEST_F(TrailAnimationEvents, TheAnimatorStandsStillWhileTheGameIsPausedEvenAcrossADeactivation) {
  SetAnchor(true);
  const Ref<GameSystem> game =
      Spawn(R"({"name": "Game", "components": [{"$type": "GameSystem"}]})")->GetComponent<GameSystem>();
  // Switching the character off and on first shows that it still follows the pause afterwards.
  first->Owner()->SetActive(false);
  first->Owner()->SetActive(true);
  // Resuming sets the speed to 1 and does not bring back the 0.5 set here.
  first->GetAnimator()->speed = 0.5f;
  game->Pause();
  EXPECT_EQ(first->GetAnimator()->speed, 0);
  game->UnPause();
  EXPECT_EQ(first->GetAnimator()->speed, 1);

  game->Pause();
  first->Owner()->SetActive(false);
  // The game resumes while the character is inactive. Once active again it must catch up, or its
  // speed would stay at the 0 set by the pause.
  game->UnPause();
  first->Owner()->SetActive(true);
  EXPECT_EQ(first->GetAnimator()->speed, 1);
}

}  // namespace
}  // namespace quorva::trail
