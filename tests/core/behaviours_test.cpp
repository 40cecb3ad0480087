/*
 * Spawns small scenes from JSON, lets simulated time pass and compares the objects' poses and
 * states with figures that can be worked out by hand. The fixture starts the bus and turns frame
 * drawing off before a test's body runs. The scenes advance through Step and StepSeconds, so an
 * expectation describes the moment that the steps before it have reached.
 */
#include "core/components/ar_object_animation_controller.h"
#include "core/components/billboarding.h"
#include "core/components/fake_shadow.h"
#include "core/components/movers.h"
#include "core/components/sequencers.h"
#include "core/components/target_tracking.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::core {
namespace {

using test::Near;

class Behaviours : public test::SceneTest {
 protected:
  // The switch belongs to Graphics and outlives the fixture, so the destructor has to turn it on
  // again for whatever runs next in the process.
  Behaviours() { Graphics::SetDrawsFrames(false); }
  ~Behaviours() override { Graphics::SetDrawsFrames(true); }

  Ref<SceneObject> bus = test::StartBus();
};

TEST_F(Behaviours, MoversKeepTheirSpeeds) {
  Spawn(R"({"children": [
    {"name": "Slider", "rotation": [0, 90, 0], "components": [{"$type": "ConstantTransform", "translation": [0, 0, 2], "translationSpace": "Self"}]},
    {"name": "Roller", "rotation": [0, 90, 0], "components": [{"$type": "ConstantTransform", "rotation": [45, 0, 0]}]},
    {"name": "Spinner", "components": [{"$type": "LocalRotater", "EulerSpeed": [0, 30, 0]}]},
    {"name": "Stepper", "components": [{"$type": "StepRotation", "segments": 3, "delay": 0.51}]},
    {"name": "Home", "position": [1, 0, 0]},
    {"name": "Bob", "components": [{"$type": "Rigidbody", "useGravity": false}, {"$type": "Structural", "point": "Home"}]}]})");
  StepSeconds(1);
  // After a turn of 90 degrees about y the object's own forward axis lies along world x, so 2
  // units a second give x = 2.
  EXPECT_THAT(Get("Slider")->Position(), Near(Vec3(2, 0, 0)));
  // No space is named here, and the turn goes about the world's axes: the 45 degrees stand on the
  // left of the product. About the object's own axis they would stand on the right.
  EXPECT_THAT(Get("Roller")->Rotation(), Near(Euler(45, 0, 0) * Euler(0, 90, 0)));
  EXPECT_THAT(Get("Spinner")->Rotation(), Near(Euler(0, 30, 0)));
  // Three segments make steps of 360 / 3 = 120 degrees. One delay ends at 0.51 s and a second
  // would end at 1.02 s, so a single step fits.
  EXPECT_THAT(Get("Stepper")->Rotation(), Near(Euler(0, 120, 0), 1));
  EXPECT_THAT(Get("Bob")->Position(), Near(Vec3(0.03f, 0, 0), 0.01f));
}

TEST_F(Behaviours, AStructuralPullsTheBodyThatReplacesItsFirst) {
  Spawn(R"({"children": [{"name": "Home", "position": [1, 0, 0]},
    {"name": "Bob", "components": [{"$type": "Rigidbody", "useGravity": false}, {"$type": "Structural", "point": "Home"}]}]})");
  const Ref<SceneObject> bob = Named("Bob");
  // The old body has to be gone before the new one is added, hence the immediate form. The pull
  // must then find the replacement and move it by the same 0.03 as an untouched body.
  DestroyImmediate(bob->GetComponent<Rigidbody>());
  bob->AddComponent<Rigidbody>()->useGravity = false;
  StepSeconds(1);
  EXPECT_THAT(Get("Bob")->Position(), Near(Vec3(0.03f, 0, 0), 0.01f));
}

TEST_F(Behaviours, FollowersKeepTheirOffsets) {
  Spawn(R"({"name": "Stage", "children": [{"name": "Leader", "position": [0, 1.5, 0]},
    {"name": "Shadow", "position": [1, 0, 0], "components": [{"$type": "FakeShadow", "followTransform": "Leader"}]},
    {"name": "Cargo", "components": [{"$type": "TargetTrackingWithYOffset", "target": "Leader"}]}]})");
  Get("Stage")->SetLocalScale(Vec3(2));
  Get("Leader")->SetWorldPose({{0, 10, 4}, Euler(0, 45, 0)});
  Step();
  // The authored x of 1 doubles with the stage's scale. The shadow takes the leader's z and turn
  // but keeps its own height of 0.
  EXPECT_THAT(Get("Shadow")->Position(), Near(Vec3(2, 0, 4)));
  EXPECT_THAT(Get("Shadow")->Rotation(), Near(Euler(0, 45, 0)));
  // World (0, 10, 4) is (0, 5, 2) under a parent of scale 2. Cargo was spawned 1.5 below the
  // leader, and 5 - 1.5 = 3.5.
  EXPECT_THAT(Get("Cargo")->LocalPosition(), Near(Vec3(0, 3.5f, 2)));
}

TEST_F(Behaviours, BillboardsAimUntilAnyOneStops) {
  Spawn(
      R"({"children": [{"name": "Eye", "tag": "MainCamera", "position": [5, 3, 0], "components": [{"$type": "Camera"}]},
    {"name": "A", "components": [{"$type": "Billboarding"}]}, {"name": "B", "components": [{"$type": "Billboarding"}]}]})");
  StepSeconds(1);
  // The camera is 3 units up, yet A looks along the level: the height is left out of the aim.
  EXPECT_THAT(Get("A")->Forward(), Near(kRight));
  // Losing B stops A too, so A still faces right after the camera has crossed over, until
  // StartRotate.
  Destroy(Named("B"));
  Step(2);
  Get("Eye")->SetPosition({-5, 0, 0});
  StepSeconds(1);
  EXPECT_THAT(Get("A")->Forward(), Near(kRight));
  Get<Billboarding>("A")->StartRotate();
  StepSeconds(1);
  EXPECT_THAT(Get("A")->Forward(), Near(-kRight));
  TakeErrors();  // There is no AR camera to ask.
}

TEST_F(Behaviours, AuthoredEventsRunInTurnAndSetThingsUp) {
  // The list's delays add up: scaling and animator come at 1 s, Fire at 2 s. Fire then shows Flame
  // for its loop of 1 s, and at 3 s swaps it for Smoke and switches Prop off. The checks at 1.5,
  // 2.5 and 3.5 s fall midway between these changes. "Pro" still finds Prop, so part of a name is
  // enough there.
  Spawn(R"({"name": "Show", "tag": "MainCamera", "components": [
      {"$type": "Camera"}, {"$type": "EnableDepthTexture"}, {"$type": "MeshFilter", "mesh": "builtin/cube"}, {"$type": "SpownMeshCollider"},
      {"$type": "LocalRotater"}, {"$type": "DestroyComponent", "components": [".:LocalRotater"]},
      {"$type": "TargetFindScaler", "targetName": "Prop"},
      {"$type": "TargetFindAddAnimator", "targetName": "Pro", "animatorController": {"states": [{"name": "Idle"}]}},
      {"$type": "UnityEventLifecycleExcutor", "onStart": [{"target": ".", "method": "Excute"}]},
      {"$type": "UnityEvnetWrapperListExcutor", "unityEvents": [
        {"delay": 1, "unityEvent": [{"target": ".", "method": "Scaling", "argument": 3}, {"target": ".", "method": "AddAnimator"}]},
        {"delay": 1, "unityEvent": [{"target": "Fire", "method": "SetActive", "argument": true}]}]}],
    "children": [{"name": "Prop"}, {"name": "Flame", "active": false}, {"name": "Smoke"},
      {"name": "Fire", "active": false, "components": [
        {"$type": "Active_control", "startEffect": "Flame", "loopEffect": "Flame", "EndEffect": "Smoke", "DisableOnEnd": "Prop", "loopDuration": 1}]}]})");
  const auto shown = [&] {
    return std::tuple(Named("Flame")->ActiveSelf(), Named("Smoke")->ActiveSelf(), Named("Prop")->ActiveSelf());
  };
  StepSeconds(1.5f);
  EXPECT_TRUE(Get<MeshCollider>("Show")->sharedMesh && Get<Camera>("Show")->rendersDepthTexture &&
              Get<Animator>("Prop")->Controller());
  EXPECT_FALSE(Named("Show")->GetComponent<LocalRotater>());
  EXPECT_EQ(Get("Prop")->LocalScale(), Vec3(3));
  EXPECT_EQ(shown(), std::tuple(false, true, true));
  StepSeconds(1);
  EXPECT_EQ(shown(), std::tuple(true, false, true));
  StepSeconds(1);
  EXPECT_EQ(shown(), std::tuple(false, true, false));
}

TEST_F(Behaviours, TheEndOfAStateIsReportedOnceHoweverManyShareTheClip) {
  AddResource("actor.json", R"({"components": [{"$type": "AudioSource"}, {"$type": "ARObjectAnimationController"},
    {"$type": "Animator", "controller": {"parameters": [{"name": "State", "type": "Int"}], "states": [
      {"name": "Rest", "transitions": [{"to": "Bow", "when": ["State == 2"], "duration": 0}]}, {"name": "Bow", "clip": {"length": 0.5}}]}}]})");
  // This first actor is never driven; it is there so that two actors share one clip.
  Instantiate(Resources::Require<Template>("actor"));
  const auto actor = Instantiate(Resources::Require<Template>("actor"))->GetComponent<ARObjectAnimationController>();
  std::vector<int> ended;
  actor->onEndAnimation = [&](int state) { ended.push_back(state); };
  actor->SetAnimationState(2, nullptr);
  StepSeconds(2);
  // Two seconds are four lengths of the clip, yet one report comes. It carries the parameter's
  // value 2, not Bow's place in the list, which is 1.
  EXPECT_THAT(ended, testing::ElementsAre(2));
}

}  // namespace
}  // namespace quorva::core
