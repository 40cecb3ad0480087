#include <atomic>
#include <chrono>
#include <thread>

#include "platform/scene/background.h"
#include "tests/platform/scene/probe.h"

namespace quorva {
namespace {

using Tasks = ProbeTest;
using testing::ElementsAre;
using testing::HasSubstr;

Task Count(int& frames, bool& unwound) {
  const ScopeExit guard([&] { unwound = true; });
  while (true) {
    ++frames;
    co_await NextFrame();
  }
}

Task NoteFrames(std::vector<int>& frames, bool& go) {
  const auto note = [&] { frames.push_back(static_cast<int>(Time::Frame())); };
  note();
  co_await Seconds(0);
  note();
  co_await Seconds(1);
  note();
  co_await EndOfFrame();
  note();
  co_await EndOfFrame();
  note();
  co_await Until([] { return true; });
  note();
  co_await Until([&] { return go; });
  note();
}

TEST_F(Tasks, EachWaitEndsInItsFrame) {
  std::vector<int> frames;
  bool go = false;
  const TaskHandle task = StartOwnerlessTask(NoteFrames(frames, go));
  Step(40);
  go = true;
  Step();
  EXPECT_THAT(frames, ElementsAre(0, 1, 31, 31, 32, 32, 41));
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(Tasks, StopWithTheirObjectButNotWithDisabling) {
  const Ref<Probe> probe = MakeProbe("a");
  int frames = 0;
  bool unwound = false;
  const TaskHandle task = probe->StartTask(Count(frames, unwound));
  probe->SetEnabled(false);
  Step(2);
  probe->Owner()->SetActive(false);
  EXPECT_TRUE(unwound && !task.IsRunning());
  EXPECT_FALSE(probe->StartTask(Count(frames, unwound)).IsRunning());
  probe->Owner()->SetActive(true);
  Step();
  EXPECT_EQ(frames, 3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"a\" is inactive")));
}

Task EndFromInside(std::function<void()> end, std::string& story) {
  const std::string local(100, 'x');
  const ScopeExit guard([&] { story += "unwound"; });
  co_await NextFrame();
  end();
  story += local.substr(0, 1) + " ";
  co_await NextFrame();
  story += "resumed ";
}

Task Call(Task inner) { co_await inner; }

TEST_F(Tasks, OneStoppedFromInsideRunsToItsNextWait) {
  Ref<Probe> probe;
  TaskHandle task;
  const std::function<void()> ends[] = {[&] { task.Stop(); }, [&] { probe->Owner()->SetActive(false); },
                                        [&] { DestroyImmediate(probe->Owner()); }};
  for (const auto& end : ends) {
    std::string story;
    probe = MakeProbe("a");
    task = probe->StartTask(Call(EndFromInside(end, story)));
    Step(3);
    EXPECT_EQ(story, "x unwound");
  }
}

class Oven final : public Behaviour {
 public:
  TaskOf<int> Bake(float seconds) {
    const ScopeExit guard([this] { Probe::story += Name() + ".off "; });
    co_await Seconds(seconds);
    if (seconds > 1) Fail("burnt");
    co_return 12;
  }
  QUORVA_DESCRIBE(Oven, Behaviour);
};

Task Cook(Ref<Oven> oven, float seconds) {
  try {
    const int loaves = co_await oven->Bake(seconds);
    Probe::story += std::to_string(loaves);
  } catch (const Error& error) {
    Probe::story += error.what();
  }
}

TEST_F(Tasks, TheAwaiterGetsTheResultTheFailureOrNewsOfTheSubjectsDeath) {
  Register<Oven>();
  const Ref<Oven> oven = SceneObject::Create("oven")->AddComponent<Oven>();
  for (const auto& [seconds, story] : {std::pair{0.5f, "oven.off 12"}, {1.5f, "oven.off burnt"}}) {
    StartOwnerlessTask(Cook(oven, seconds));
    StepSeconds(2);
    EXPECT_EQ(TakeStory(), story);
  }
  StartOwnerlessTask(Cook(oven, 1));
  Destroy(oven->Owner());
  Step();
  EXPECT_EQ(TakeStory(), "oven.off the object whose task was awaited has been destroyed");
}

Task UseWorkers(std::vector<std::thread::id>& threads) {
  const auto where = [] { return std::this_thread::get_id(); };
  const std::thread::id worker = co_await InBackground(where);
  threads = {worker, where()};
  const auto fail = [text = std::string(40, 'e')] { Fail("{}", text); };
  co_await InBackground(fail);
}

TEST_F(Tasks, BackgroundWorkComesBackToTheMainThread) {
  std::vector<std::thread::id> threads;
  const TaskHandle task = StartOwnerlessTask(UseWorkers(threads));
  ASSERT_TRUE(StepUntil([&] { return !task.IsRunning(); }));
  EXPECT_THAT(threads, ElementsAre(testing::Ne(std::this_thread::get_id()), std::this_thread::get_id()));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A task failed: eee")));
}

Task TakeJob(BackgroundJob<std::string> job, std::vector<int>& frames) {
  frames.push_back(static_cast<int>(Time::Frame()));
  const std::string taken = co_await BackgroundJob<std::string>::Take(std::move(job));
  frames.push_back(static_cast<int>(Time::Frame()));
  if (taken != "bread") Fail("took {}", taken);
}

bool WaitFor(const std::function<bool()>& condition) {
  for (int i = 0; i < 10'000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return condition();
}

Task AwaitWork(std::atomic<bool>& worked, bool& heard) {
  co_await InBackground([&] { worked = true; });
  heard = true;
}

TEST_F(Tasks, ADestroyedComponentHearsNoWorkThatEndsBeforeTheFramesEnd) {
  // The work is done before the frame that would resume the task; `Destroy` in that frame stops the task at once,
  // though `OnDestroy` waits for the frame's end, and starts no other.
  std::atomic<bool> worked = false;
  bool heard = false;
  const Ref<Probe> probe = MakeProbe("a");
  const TaskHandle task = probe->StartTask(AwaitWork(worked, heard));
  ASSERT_TRUE(WaitFor([&] { return worked.load(); }));
  Destroy(probe->Owner());
  EXPECT_FALSE(task.IsRunning());
  EXPECT_FALSE(probe->StartTask(AwaitWork(worked, heard)).IsRunning());
  Step();
  EXPECT_FALSE(heard);
  EXPECT_THAT(TakeStory(), HasSubstr("a.Destroy"));
}

TEST_F(Tasks, ALastingTaskGoesOnWhileItsObjectIsInactiveAndStopsAtTheComponentsDestroy) {
  const Ref<Probe> probe = MakeProbe("a");
  probe->Owner()->SetActive(false);
  int frames = 0;
  bool unwound = false;
  const TaskHandle task = probe->StartLastingTask(Count(frames, unwound));
  Step(2);
  probe->Owner()->SetActive(true);
  probe->Owner()->SetActive(false);
  Step();
  EXPECT_EQ(frames, 4);
  EXPECT_TRUE(task.IsRunning() && !unwound);

  // Work done before the frame that would take it: the component's `Destroy` stops both tasks at once.
  std::atomic<bool> worked = false;
  bool heard = false;
  const TaskHandle waiting = probe->StartLastingTask(AwaitWork(worked, heard));
  ASSERT_TRUE(WaitFor([&] { return worked.load(); }));
  Destroy(probe);
  EXPECT_TRUE(unwound);
  EXPECT_FALSE(task.IsRunning() || waiting.IsRunning());
  EXPECT_FALSE(probe->StartLastingTask(Count(frames, unwound)).IsRunning());
  Step();
  EXPECT_FALSE(heard);
  EXPECT_EQ(frames, 4);
  EXPECT_FALSE(probe);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Tasks, AJobStartedNowIsTakenLaterOnceItIsDone) {
  // Done before it is taken, it is taken within the call, in no frame of its own.
  BackgroundJob<std::string> baked = StartInBackground([] { return std::string("bread"); });
  ASSERT_TRUE(WaitFor([&] { return baked.IsDone(); }));
  std::vector<int> frames;
  const TaskHandle atOnce = StartOwnerlessTask(TakeJob(std::move(baked), frames));
  EXPECT_FALSE(baked);
  EXPECT_FALSE(atOnce.IsRunning());
  EXPECT_EQ(frames.size(), 2);

  // Not done, it is waited for frame by frame, and what the work threw comes out of the take.
  std::atomic<bool> gate = false;
  BackgroundJob<std::string> held = StartInBackground([&gate] {
    gate.wait(false);
    Fail("burnt");
    return std::string();
  });
  frames.clear();
  const TaskHandle waiting = StartOwnerlessTask(TakeJob(std::move(held), frames));
  Step(3);
  EXPECT_TRUE(waiting.IsRunning());
  gate = true;
  gate.notify_all();
  ASSERT_TRUE(StepUntil([&] { return !waiting.IsRunning(); }));
  EXPECT_THAT(frames, testing::SizeIs(1));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A task failed: burnt")));

  // Let go of untaken, the work and its result go once the worker is done with them.
  auto loaf = std::make_shared<int>(1);
  const std::weak_ptr<int> watched = loaf;
  StartInBackground([loaf = std::move(loaf)] { return loaf; });
  EXPECT_TRUE(WaitFor([&] { return watched.expired(); }));

  // An empty job is never taken.
  frames.clear();
  StartOwnerlessTask(TakeJob({}, frames));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("taken once")));
}

TEST_F(Tasks, AJobThatEndsBetweenFramesIsTakenThere) {
  // The worker's end wakes the loop that waits for the next frame, which serves the take there: the task goes on
  // before that frame, not in its turn of the tasks.
  std::atomic<bool> gate = false;
  BackgroundJob<std::string> rising = StartInBackground([&gate] {
    gate.wait(false);
    return std::string("bread");
  });
  std::vector<int> frames;
  const TaskHandle task = StartOwnerlessTask(TakeJob(std::move(rising), frames));
  Step();
  EXPECT_TRUE(AwaitsFinishedWork());
  WaitForWake(std::chrono::steady_clock::now());  // What earlier work woke.
  gate = true;
  gate.notify_all();
  ASSERT_TRUE(WaitForWake(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
  ServeFinishedWork();
  EXPECT_THAT(frames, ElementsAre(0, 1));
  EXPECT_FALSE(task.IsRunning());
  EXPECT_FALSE(AwaitsFinishedWork());
}

Task AwaitFinished(const bool& finished, std::vector<int>& frames) {
  const auto note = [&] { frames.push_back(static_cast<int>(Time::Frame())); };
  note();
  co_await UntilFinished([&] { return finished; });
  note();
  co_await NextFrame();
  note();
}

Task AwaitCondition(const bool& holds, bool& heard) {
  co_await Until([&] { return holds; });
  heard = true;
}

TEST_F(Tasks, FinishedWorkIsServedBetweenFramesAndOnlyToItsOwnWaits) {
  // Served between frames, a task that waits for finished work goes on there, without a frame of its own, and its
  // next wait counts from the frame before; a task that waits with `Until` is left for the turn of the tasks.
  bool finished = false;
  bool holds = false;
  bool heard = false;
  std::vector<int> frames;
  const TaskHandle task = StartOwnerlessTask(AwaitFinished(finished, frames));
  StartOwnerlessTask(AwaitCondition(holds, heard));
  EXPECT_TRUE(AwaitsFinishedWork());
  Step();
  ServeFinishedWork();
  EXPECT_THAT(frames, ElementsAre(0));
  finished = holds = true;
  ServeFinishedWork();
  EXPECT_THAT(frames, ElementsAre(0, 1));
  EXPECT_FALSE(heard);
  EXPECT_FALSE(AwaitsFinishedWork());
  Step();
  EXPECT_THAT(frames, ElementsAre(0, 1, 2));
  EXPECT_TRUE(heard);
  EXPECT_FALSE(task.IsRunning());

  // Unserved, the wait ends in the turn of the tasks as `Until`'s does.
  frames.clear();
  StartOwnerlessTask(AwaitFinished(finished, frames));
  EXPECT_THAT(frames, ElementsAre(2, 2));
  finished = false;
  StartOwnerlessTask(AwaitFinished(finished, frames));
  finished = true;
  Step();
  EXPECT_THAT(frames, ElementsAre(2, 2, 2, 3, 3));

  // A task stopped while it waits leaves no wait behind, nor does its object's death.
  finished = false;
  StartOwnerlessTask(AwaitFinished(finished, frames)).Stop();
  const Ref<Probe> probe = MakeProbe("a");
  probe->StartTask(AwaitFinished(finished, frames));
  EXPECT_TRUE(AwaitsFinishedWork());
  Destroy(probe->Owner());
  Step();
  EXPECT_FALSE(AwaitsFinishedWork());
  finished = true;
  ServeFinishedWork();
  EXPECT_THAT(frames, ElementsAre(2, 2, 2, 3, 3, 3, 3, 4));
}

}  // namespace
}  // namespace quorva
