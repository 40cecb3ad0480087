/*
 * Pins down when components are woken, updated, disabled and destroyed, and how transforms keep
 * their poses through changes above them. Probes append each callback to one shared story, which
 * the tests compare as a string; taking the story also empties it, so a test discards what its
 * setup wrote. A probe runs its hook before it notes the callback, so whatever a hook sets off
 * appears ahead of the callback's own name. Errors thrown in callbacks are collected and taken in
 * the same way.
 */
#include <thread>

#include "platform/base/main_thread.h"
#include "platform/base/text.h"
#include "platform/scene/show.h"
#include "tests/platform/scene/probe.h"
#include "tests/support/near.h"

namespace quorva {
namespace {

using Lifetime = ProbeTest;
using test::Near;

// Marks the two points of a frame at which a waiting task resumes: after the updates, and at the
// end of the frame after drawing.
Task NoteWaits() {
  co_await NextFrame();
  Probe::story += "task ";
  co_await EndOfFrame();
  Probe::story += "end ";
}

TEST_F(Lifetime, AFrameRunsItsPhasesInOrder) {
  const Ref<Probe> a = MakeProbe("a");
  EXPECT_EQ(TakeStory(), "a.Awake a.Enable ");
  // Connected in the reverse of the order in which they run, so the order in the story cannot come
  // from the order of connection.
  for (const auto& [phase, name] : {std::pair{Phase::Draw, "draw "},
                                    {Phase::Animation, "animation "},
                                    {Phase::Tweens, "tweens "},
                                    {Phase::Physics, "physics "},
                                    {Phase::Input, "input "}}) {
    scene->On(phase).Connect([text = name] { Probe::story += text; });
  }
  PostToMainThread([] { Probe::story += "posted "; });
  StartOwnerlessTask(NoteWaits());  // One of `a`'s own would stop at its `Destroy`.
  // Destroying itself in `Late` disables the probe at once, so `a.Disable` stands before `a.Late`.
  // `a.Destroy` comes last, after the end-of-frame tasks.
  a->hooks["Late"] = [a] { Destroy(a); };
  Step();
  EXPECT_EQ(TakeStory(),
            "posted input a.Start a.Fixed physics a.Update task tweens animation a.Disable a.Late draw end a.Destroy ");
}

TEST(MainThreadWake, AWakeFromAnyThreadEndsTheWaitBetweenFramesAndWithoutOneItRunsOut) {
  using std::chrono::steady_clock;
  // A wake is remembered until a wait takes it. A deadline of now makes this wait return at once,
  // having used up any wake left over.
  WaitForWake(steady_clock::now());  // Whatever an earlier case left.
  const steady_clock::time_point soon = steady_clock::now() + std::chrono::milliseconds(5);
  EXPECT_FALSE(WaitForWake(soon));
  EXPECT_GE(steady_clock::now(), soon);
  WakeMainThread();
  // The long deadline is never waited for: the wake is already there. The next wait finds it used
  // up and reports false.
  EXPECT_TRUE(WaitForWake(steady_clock::now() + std::chrono::minutes(1))) << "a wake before the wait counts";
  EXPECT_FALSE(WaitForWake(steady_clock::now())) << "once";
  const steady_clock::time_point start = steady_clock::now();
  const std::jthread waker([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    WakeMainThread();
  });
  EXPECT_TRUE(WaitForWake(start + std::chrono::minutes(1)));
  // Half the deadline tells a real wake, due after about 2 ms, from a wait that merely ran out.
  EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(30));
}

TEST_F(Lifetime, TheSceneRefusesAnotherThread) {
#ifdef NDEBUG
  GTEST_SKIP() << "optimised builds do not check the thread";
#else
  // This style starts the test program afresh for the dying statement instead of going on from a
  // fork, which matters because the statement starts a thread.
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  const auto onAnotherThread = [](auto work) { std::thread(work).join(); };
  EXPECT_DEATH(onAnotherThread([] { Scene::Current().RequestQuit(); }),
               "A use of the scene on a thread other than the main thread");
  // The statement ran in a child process, so its request to quit cannot have reached this one.
  EXPECT_FALSE(Scene::Current().QuitRequested()) << "the main thread goes on using the scene as before";
#endif
}

TEST_F(Lifetime, ADisabledComponentWakesAndHearsPausesButStartsOnlyWhenEnabled) {
  Spawn(R"({"name": "a", "components": [{"$type": "Probe", "enabled": false}],
            "children": [{"name": "b", "active": false, "components": [{"$type": "Probe"}]}]})");
  Step();
  scene->SetPaused(true);
  // Only changes are told: the scene already has the focus, so this says nothing, and neither does
  // the second loss below. `b` is on an inactive object and has not even been woken.
  scene->SetFocused(true);
  scene->SetFocused(false);
  scene->SetFocused(false);
  EXPECT_EQ(TakeStory(), "a.Awake a.Pause a.Blur ");

  // Deactivating its own object while it wakes leaves `b` awake but never enabled, so the story
  // has no `b.Enable` and no `b.Start`.
  Get<Probe>("b")->hooks["Awake"] = [this] { Named("b")->SetActive(false); };
  Named("b")->SetActive(true);
  Get<Probe>("a")->SetEnabled(true);
  Step();
  // Ending the scene tells the enabled `a` to quit and disables it before destroying it. `b` is
  // inactive and gets only `Destroy`, which it is owed because it woke.
  scene.reset();
  EXPECT_EQ(TakeStory(), "b.Awake a.Enable a.Start a.Fixed a.Update a.Late a.Quit a.Disable a.Destroy b.Destroy ");
}

TEST_F(Lifetime, DestroyDisablesAtOnceAndEndsTheRestWithTheFrame) {
  const Ref<Probe> parent = MakeProbe("p"), child = MakeProbe("c", parent), saved = MakeProbe("s", parent);
  // Leaving the parent during its `Destroy` takes `s` out of the tree before the children are
  // destroyed, so it survives.
  parent->hooks["Destroy"] = [=] { saved->GetTransform()->SetParent({}); };
  // The parent's reference still holds while its child is destroyed, although `p.Destroy` has
  // already run.
  child->hooks["Destroy"] = [=] { EXPECT_TRUE(parent); };
  Step();
  TakeStory();

  Destroy(parent->Owner());
  // A second request adds nothing: the story has a single `p.Disable`.
  Destroy(parent->Owner());
  EXPECT_EQ(TakeStory(), "p.Disable ");
  EXPECT_TRUE(parent && child);
  Step();
  // The children run through the rest of the frame as usual; only then does the parent go,
  // followed by `c`.
  EXPECT_EQ(TakeStory(), "c.Fixed s.Fixed c.Update s.Update c.Late s.Late p.Destroy c.Disable c.Destroy ");
  EXPECT_TRUE(!parent && !child && saved);

  // Given a component, `Destroy` removes that alone, here after a delay, and its object stays.
  Destroy(saved, 0.1f);
  StepSeconds(0.1f);
  EXPECT_TRUE(!saved && SceneObject::Find("s"));
}

TEST_F(Lifetime, SetShownReachesAComponentsObjectAndPassesOverOneThatIsGone) {
  const Ref<Probe> probe = MakeProbe("p");
  TakeStory();
  SetShown(probe, false);
  EXPECT_EQ(TakeStory(), "p.Disable ");
  SetShown(probe->Owner(), true);
  EXPECT_EQ(TakeStory(), "p.Enable ");

  const Ref<SceneObject> object = probe->Owner();
  Destroy(object);
  // The object is gone only after the frame ends; the references are tried after that.
  Step();
  TakeStory();
  SetShown(probe, true);
  SetShown(object, true);
  EXPECT_EQ(TakeStory(), "");
}

TEST_F(Lifetime, AnyCallbackMayDestroyItselfItsParentOrASibling) {
  for (const char* const callback :
       {"Awake", "Enable", "Start", "Fixed", "Update", "Late", "Pause", "Blur", "Focus", "Disable", "Destroy"}) {
    // Half the choice picks the victim and its parity the way: 7 gives index 3, the twin,
    // destroyed immediately, while 6 destroys the same twin with the frame.
    for (int choice = 0; choice < 10; ++choice) {
      SCOPED_TRACE(fmt::format("{} {}", callback, choice));
      const Ref<SceneObject> parent = SceneObject::Create("parent");
      // Inactive while it is built, so that nothing wakes before the hook is in place; activating
      // it below sets off `Awake` and `Enable`.
      parent->SetActive(false);
      const Ref<Probe> self = MakeProbe("self", parent), twin = self->AddComponent<Probe>(),
                       sibling = MakeProbe("sibling", parent);
      const Ref<SceneThing> victim =
          std::array<Ref<SceneThing>, 5>{self, self->Owner(), parent, twin, sibling->Owner()}[choice / 2];
      self->hooks[callback] = [=] { choice % 2 ? DestroyImmediate(victim) : Destroy(victim); };

      parent->SetActive(true);
      // This and the following calls set off the remaining callbacks, each of which may hit
      // objects that the hook has already destroyed.
      Step(2);
      scene->SetPaused(true);
      scene->SetPaused(false);
      scene->SetFocused(false);
      scene->SetFocused(true);
      Destroy(self);
      Step();
      EXPECT_FALSE(victim);
      DestroyImmediate(parent);

      const std::string story = TakeStory();
      // Splitting gives one piece more than there are occurrences. The surplus is the same on both
      // sides, so comparing the sizes compares the counts.
      const auto count = [&](std::string_view word) { return Split(story, word).size(); };
      EXPECT_EQ(count(".Awake"), count(".Destroy")) << story;
      EXPECT_EQ(count(".Enable"), count(".Disable")) << story;
    }
  }
  EXPECT_TRUE(scene->Roots().empty());
}

TEST_F(Lifetime, AnExceptionEndsOneCallbackAndTheFrameGoesOn) {
  // Using an empty reference throws. The hook throws before the probe notes the callback, so
  // `a.Update` is missing from the story, yet `a.Late` and the whole of `b` still run.
  MakeProbe("a")->hooks["Update"] = [] { Ref<Probe>()->Name(); };
  MakeProbe("b");
  Step();
  EXPECT_THAT(TakeStory(), testing::EndsWith("b.Fixed b.Update a.Late b.Late "));
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre("Probe.Update on \"a\" failed: the Probe is missing or has been destroyed"));
}

TEST_F(Lifetime, AnUpdateThatFailsInEveryFrameIsToldOnceAndThenCounted) {
  std::string reason = "stuck";
  MakeProbe("a")->hooks["Update"] = [&] { Fail("{}", reason); };
  // The first failure is told at once, and the repeats are summed up every 5 s. Eleven seconds
  // leave room for two such sums, hence three errors.
  StepSeconds(11);
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_THAT(errors, testing::SizeIs(3));
  EXPECT_EQ(errors[0], "Probe.Update on \"a\" failed: stuck");
  EXPECT_THAT(errors[1], testing::MatchesRegex("Probe.Update on \"a\" failed [0-9]+ more times in 5 s: stuck"));
  EXPECT_EQ(errors[2], errors[1]) << "the same count in each quiet time";
  // The hook holds `reason` by reference, so it now fails with another text, which counts as a new
  // error: told at once, and once for the two frames.
  reason = "stuck elsewhere";
  Step(2);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Probe.Update on \"a\" failed: stuck elsewhere"));
}

TEST_F(Lifetime, ReparentingKeepsTheWorldPoseAndRefusesNonsense) {
  Spawn(R"({"name": "a", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
            "children": [{"name": "b", "position": [0, 0, 1], "children": [{"name": "c", "position": [0, 1, 0]}]}]})");
  // The turn of 90 degrees takes z to x and the scale doubles it, so `b` is at 1 + 2 = 3 on x, and
  // `c` is 2 above it.
  EXPECT_THAT(Get("c")->Position(), Near(Vec3(3, 2, 0)));
  // `c` is below `a`, so this would close a loop.
  EXPECT_THROW(Get("a")->SetParent(Get("c")), Error);

  Get("b")->SetParent({});
  // `b` has left with its world pose, so flattening its former parent no longer touches `c`.
  Get("a")->SetLocalScale(Vec3(0));
  EXPECT_THAT(Get("c")->Position(), Near(Vec3(3, 2, 0)));
  EXPECT_THAT(Get("c")->LossyScale(), Near(Vec3(2)));
  // A position that is not a number is reported as an error rather than thrown.
  Get("c")->SetPosition({NAN, 0, 0});
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));

  // A parent of zero scale has no inverse, so the world pose cannot be kept: everything below
  // collapses onto `a` at (1, 0, 0), and stays finite.
  Get("b")->SetParent(Get("a"));
  EXPECT_THAT(Get("c")->Position(), Near(Vec3(1, 0, 0)));
  EXPECT_EQ(SceneObject::Find("b/c")->Path(), "a/b/c");
}

TEST_F(Lifetime, TheWorldToLocalMatrixFollowsEveryChangeAboveOnceRead) {
  Spawn(R"({"name": "a", "position": [1, 0, 0], "children": [{"name": "b", "children": [{"name": "c"}]}]})");
  Spawn(R"({"name": "d", "rotation": [0, 45, 0], "scale": [3, 3, 3]})");
  // The changes pile up in this order: `b` moves under `d`, then `c` under `a`, which makes `a`
  // the new parent that the last one turns.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"nothing", [] {}},
      {"the grandparent's position",
       [&] {
         Get("a")->Translate({0, 1, 0});
       }},
      {"the parent's rotation",
       [&] {
         Get("b")->Rotate({0, 0, 30});
       }},
      {"the grandparent's scale",
       [&] {
         Get("a")->SetLocalScale({2, 1, 0.5f});
       }},
      {"its own position",
       [&] {
         Get("c")->SetLocalPosition({0, 2, 0});
       }},
      {"the parent's parent", [&] { Get("b")->SetParent(Get("d")); }},
      {"its parent, keeping its local pose", [&] { Get("c")->SetParent(Get("a"), Keep::LocalPose); }},
      {"the new parent's rotation",
       [&] {
         Get("a")->SetRotation(Euler({10, 20, 30}));
       }},
  };
  for (const auto& [change, make] : changes) {
    make();
    const Ref<Transform> c = Get("c");
    const Mat4 inverse = glm::inverse(c->LocalToWorld());
    // Reading the matrix in each round leaves an inverse behind that the next change has to
    // outdate. Indexing a glm matrix gives a column.
    for (int column = 0; column < 4; ++column) EXPECT_THAT(c->WorldToLocal()[column], Near(inverse[column])) << change;
    // Placing a child reads its parent's inverse.
    const Ref<Transform> child = Spawn(R"({"name": "e"})", c)->GetTransform();
    child->SetPosition({4, 5, 6});
    EXPECT_THAT(child->Position(), Near(Vec3(4, 5, 6))) << change;
    DestroyImmediate(child->Owner());
  }
}

TEST_F(Lifetime, TheChangedFlagFollowsEveryPoseChangeAboveAndOnlyTheUserClearsIt) {
  Spawn(R"({"name": "a", "children": [{"name": "b", "children": [{"name": "c"}]}]})");
  Spawn(R"({"name": "d"})");
  const struct {
    const char* change;
    std::function<void()> make;
    bool changes;
  } cases[] = {
      {"nothing", [] {}, false},
      {"the same position", [&] { Get("c")->SetLocalPosition(Vec3(0)); }, false},
      {"its position",
       [&] {
         Get("c")->SetLocalPosition({1, 0, 0});
       },
       true},
      {"its rotation",
       [&] {
         Get("c")->Rotate({0, 10, 0});
       },
       true},
      {"its scale", [&] { Get("c")->SetLocalScale(Vec3(2)); }, true},
      {"the grandparent's position",
       [&] {
         Get("a")->Translate({0, 1, 0});
       },
       true},
      {"the parent's parent", [&] { Get("b")->SetParent(Get("d")); }, true},
      {"its parent", [&] { Get("c")->SetParent({}), Get("c")->SetParent(Get("b"), Keep::LocalPose); }, true},
  };
  // A new transform starts out as changed, so the flags are cleared before each case.
  EXPECT_TRUE(Get("c")->HasChanged());
  for (const auto& [change, make, changes] : cases) {
    for (const char* name : {"a", "b", "c", "d"}) Get(name)->SetHasChanged(false);
    make();
    // A whole frame passes before the check, and it must not clear the flag.
    Step();
    EXPECT_EQ(Get("c")->HasChanged(), changes) << change;
    // `d` stays unmarked even when `b` is put under it: changes pass down to children, not up to a
    // parent.
    EXPECT_FALSE(Get("d")->HasChanged()) << change;
  }
  Get("c")->SetHasChanged(true);
  EXPECT_TRUE(Get("c")->HasChanged());
}

}  // namespace
}  // namespace quorva
