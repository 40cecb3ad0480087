/*
 * Drives a `PathTween` on a camera below a parent and compares positions after stepped time. The
 * path is 3 m and then 4 m long and takes 7 s at a linear ease, so seconds played equal metres
 * travelled. The scene text binds the completion event to a `Tally` on the parent, which shows how
 * often a run has ended. Tests start, pause, rewind, restart, complete or kill the tween, then
 * step frames to see the effect.
 */
#include "platform/tween/path_tween.h"

#include "platform/reflect/type_builder.h"
#include "platform/tween/register_types.h"
#include "platform/tween/shortcuts.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::test {
namespace {

/// Counts the calls that an authored listener makes.
class Tally final : public Behaviour {
 public:
  void Count() { ++count; }

  int count = 0;

  // The scene text names "Count" as the listener's method, so it has to be described here to be
  // found by that name.
  QUORVA_DESCRIBE(Tally, Behaviour, Methods(Count));
};

class PathTweenTest : public SceneTest {
 protected:
  PathTweenTest() {
    // Both registrations come before `Spawn`, whose text refers to the types by name.
    RegisterTweenTypes();
    Register<Tally>();
    // From (0, 0, 0): 3 m along x, then 4 m along y, at 1 m a second.
    Spawn(R"({"name": "Map", "position": [10, 0, 0], "components": [{"$type": "Tally"}], "children": [
      {"name": "Camera", "components": [{"$type": "PathTween", "waypoints": [[3, 0, 0], [3, 4, 0]], "duration": 7,
                                         "ease": "Linear", "autoPlay": false,
                                         "onComplete": [{"target": "Map", "method": "Count"}]}]}]})");
    path = Get<PathTween>("Camera");
    camera = Get("Camera");
    tally = Get<Tally>("Map");
  }

  Ref<PathTween> path;
  Ref<Transform> camera;
  Ref<Tally> tally;
};

TEST_F(PathTweenTest, GoesAlongItsWaypointsAtAnEvenPaceInItsParentsSpace) {
  Step(5);
  EXPECT_EQ(camera->LocalPosition(), Vec3()) << "it waits to be played";
  path->Play();
  StepSeconds(1);
  EXPECT_THAT(camera->LocalPosition(), Near(Vec3(1, 0, 0), 1e-4f));
  // The parent stands at x = 10, so local 1 is world 11. Waypoints taken in world space would show
  // up here.
  EXPECT_THAT(camera->Position(), Near(Vec3(11, 0, 0), 1e-4f));
  StepSeconds(4);
  // After 5 s in all: 3 m along x use up the first leg, and 2 m remain for y.
  EXPECT_THAT(camera->LocalPosition(), Near(Vec3(3, 2, 0), 1e-4f));

  path->Pause();
  StepSeconds(1);
  EXPECT_THAT(camera->LocalPosition(), Near(Vec3(3, 2, 0), 1e-4f));
  EXPECT_FALSE(path->IsPlaying());
  path->Play();
  // 2 m are left, since the paused second did not count. The extra 0.1 s makes sure that the last
  // frame passes the end.
  StepSeconds(2.1f);
  EXPECT_THAT(camera->LocalPosition(), Near(Vec3(3, 4, 0)));
  EXPECT_EQ(tally->count, 1);
}

TEST_F(PathTweenTest, ABentPathPassesThroughItsWaypoints) {
  path->pathType = PathType::CatmullRom;
  path->Play();
  float nearest = 1e9f;
  float widest = 0;
  // 7 s at 30 frames a second, and two frames to spare. The camera moves about 0.033 m a frame, so
  // a path through the corner leaves some sample well within the 0.05 m asked for below.
  for (int frame = 0; frame < 7 * 30 + 2; ++frame) {
    Step();
    nearest = std::min(nearest, Distance(camera->LocalPosition(), Vec3(3, 0, 0)));
    widest = std::max(widest, camera->LocalPosition().x);
  }
  EXPECT_LT(nearest, 0.05f);
  EXPECT_GT(widest, 3.01f) << "it swings out around the corner";
  EXPECT_THAT(camera->LocalPosition(), Near(Vec3(3, 4, 0)));
}

TEST_F(PathTweenTest, CompletesAtOnceWithItsListenersAndTheyCanBeReplaced) {
  int heard = 0;
  path->onComplete.Connect([&] { ++heard; });
  // Never played before, the path still jumps to its end and calls both the listener from the
  // scene and the one connected in code.
  path->Complete();
  EXPECT_EQ(camera->LocalPosition(), Vec3(3, 4, 0));
  EXPECT_EQ(tally->count, 1);
  EXPECT_EQ(heard, 1);

  // Once more, after it has ended: the object goes to the end again, and the listeners hear it again.
  camera->SetLocalPosition({7, 7, 7});
  path->Complete();
  EXPECT_EQ(camera->LocalPosition(), Vec3(3, 4, 0));
  EXPECT_EQ(tally->count, 2);
  EXPECT_EQ(heard, 2);

  int replaced = 0;
  // Drops both kinds of listener, the scene's and the connected one: after the next full run
  // `tally` and `heard` still stand at 2.
  path->ReplaceCompletionListeners([&] { ++replaced; });
  path->Restart();
  StepSeconds(7.1f);
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(tally->count, 2);
  EXPECT_EQ(heard, 2);
}

TEST_F(PathTweenTest, IsReusedAfterItsEndAndRebuiltAfterAKill) {
  path->Play();
  StepSeconds(7.1f);
  EXPECT_EQ(tally->count, 1);
  path->Play();
  Step(3);
  EXPECT_EQ(camera->LocalPosition(), Vec3(3, 4, 0)) << "an ended path plays again only once rewound";

  // Rewinding also leaves the path at rest, as the three steps without motion show. It moves again
  // only after `Play`.
  path->Rewind();
  EXPECT_EQ(camera->LocalPosition(), Vec3()) << "back to where it began";
  Step(3);
  EXPECT_EQ(camera->LocalPosition(), Vec3());
  path->Play();
  StepSeconds(3);
  EXPECT_THAT(camera->LocalPosition(), Near(Vec3(3, 0, 0), 1e-4f));
  // Called 3 s into a run, it starts over from the beginning. The broken-off run is not counted as
  // completed, so the tally goes from 1 to 2.
  path->Restart();
  StepSeconds(7.1f);
  EXPECT_EQ(tally->count, 2);

  // Killed by others, it starts anew from where it then stands.
  path->Restart();
  StepSeconds(1);
  KillTweens(camera);
  // The waypoints stay where they were and only the start is taken anew: 4 m up to (3, 0, 0) and 4
  // m on to (3, 4, 0), 8 m in the same 7 s. Half the time, 3.5 s, therefore ends at the corner.
  camera->SetLocalPosition({3, -4, 0});
  path->Play();
  StepSeconds(3.5f);
  EXPECT_THAT(camera->LocalPosition(), Near(Vec3(3, 0, 0), 1e-4f)) << "half of 8 m";
  StepSeconds(3.6f);
  EXPECT_EQ(tally->count, 3);
}

TEST_F(PathTweenTest, RestartingEveryTweenTakesEachBackToItsStartAndItsDelay) {
  path->Play();
  const Ref<Transform> badge = Spawn(R"({"name": "Badge"})")->GetTransform();
  TweenScale(badge, Vec3(3), 1).SetEase(Ease::Linear).SetDelay(0.5f);
  StepSeconds(1);
  // Of the second that has passed, 0.5 s went to the delay, so the scale is halfway from 1 to 3.
  EXPECT_THAT(badge->LocalScale(), Near(Vec3(2), 1e-4f));
  EXPECT_THAT(camera->LocalPosition(), Near(Vec3(1, 0, 0), 1e-4f));
  path->Pause();

  // Reaches the running tween and the paused one alike: both return to their start values at once
  // and play from there.
  RestartAllTweens();
  EXPECT_EQ(badge->LocalScale(), Vec3(1));
  EXPECT_EQ(camera->LocalPosition(), Vec3());
  StepSeconds(0.5f);
  EXPECT_EQ(badge->LocalScale(), Vec3(1)) << "the delay comes again";
  EXPECT_THAT(camera->LocalPosition(), Near(Vec3(0.5f, 0, 0), 1e-4f)) << "a paused tween plays too";
  StepSeconds(0.5f);
  EXPECT_THAT(badge->LocalScale(), Near(Vec3(2), 1e-4f));
}

TEST_F(PathTweenTest, ARiderFacesAlongItsWayWithItsParentsUp) {
  path->orientToPath = true;
  path->Play();
  StepSeconds(1);
  EXPECT_LT(Angle(camera->Forward(), kRight), 0.1f) << "along x";
  EXPECT_LT(Angle(camera->Up(), kUp), 0.1f);
  StepSeconds(5);
  // At 6 s the camera is on the second leg, where forward coincides with the parent's up. That
  // direction can no longer settle the roll, so only forward is checked from here on.
  EXPECT_LT(Angle(camera->Forward(), kUp), 0.1f) << "up the second leg";
  StepSeconds(1.1f);
  // No path lies ahead at the end, so the direction has to come from the last leg.
  EXPECT_LT(Angle(camera->Forward(), kUp), 0.1f) << "at the end, the way it came";
}

}  // namespace
}  // namespace quorva::test
