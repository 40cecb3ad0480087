/*
 * Drives the scenery components of the animal content in a simulated session: it spawns small
 * scenes from JSON, calls methods by name or directly, steps frames, and reads back what is shown,
 * where it stands and what was logged. Delays are checked just before and just after they end, so
 * the step lengths and the times in the JSON have to change together. The rope cases also read the
 * global physics step, which a living rope alters.
 */
#include "content/animals/effects/animal_effect_controller.h"
#include "content/animals/register_types.h"
#include "content/animals/scenery/narration.h"
#include "content/animals/scenery/rope_script.h"
#include "platform/base/clock.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "tests/support/near.h"
#include "tests/support/session/session_test.h"

namespace quorva::test {
namespace {

class Scenery : public SessionTest {
 protected:
  Scenery() { animals::RegisterTypes(); }

  // Asks the whole hierarchy, so an active object under a hidden parent counts as hidden.
  bool Shown(std::string_view name) { return Named(name)->ActiveInHierarchy(); }
  void Call(std::string_view object, std::string_view method, const char* text) {
    ASSERT_TRUE(Named(object)->SendMessage(method, Value(text)));
  }

  // The root stands at y = 1, so B starts at world height 1.04 and the last point at (0.16, 1, 0).
  Ref<SceneObject> SpawnRope() {
    return Spawn(R"({"name": "Rope", "position": [0, 1, 0],
      "components": [{"$type": "RopeScript", "rootObject": ".", "ropeTransformList": ["A", "B", "C", "End"], "drag": 2}],
      "children": [{"name": "A", "position": [0.04, 0, 0]}, {"name": "B", "position": [0.08, 0.04, 0]},
                   {"name": "C", "position": [0.12, 0.04, 0.01]}, {"name": "End", "position": [0.16, 0, 0]}]})");
  }
};

TEST_F(Scenery, IntroBalloonsBurstOneByOneAndAreWholeAgain) {
  AddResource("balloon.json",
              R"({"components": [{"$type": "Ballon", "popParticle": "Burst", "popParticleTransform": "Burst"}],
    "children": [{"name": "Burst", "components": [{"$type": "ParticleSystem"}]}]})");
  Spawn(R"({"name": "Lion", "children": [{"name": "Bip001 Spine1"}], "components": [{"$type": "AnimalEffectController",
    "BalloonPrefab": {"name": "Bunch", "children": [{"name": "Red", "template": "balloon"}, {"name": "Blue", "template": "balloon"}],
      "components": [{"$type": "BalloonController", "balloons": ["Red", "Blue"], "delayTime": 0.5}]}}]})");
  Step(3);
  EXPECT_EQ(Get("Bunch(Clone)")->Parent(), Get("Bip001 Spine1"));
  EXPECT_FALSE(Shown("Bunch(Clone)"));

  Named("Lion")->SendMessage("Start_IntroBalloon");
  StepSeconds(0.3f);
  // 0.3 s is less than the `delayTime` of 0.5 s, so exactly one balloon has burst. The comparison
  // leaves open which one.
  EXPECT_NE(Shown("Red"), Shown("Blue"));
  // The path begins at the root: the burst has left its balloon, which is hidden by now and would
  // hide it too.
  EXPECT_TRUE(SceneObject::Find("/Burst")->GetComponent<ParticleSystem>()->IsPlaying());
  StepSeconds(2);
  EXPECT_TRUE(Shown("Bunch(Clone)") && !Shown("Red") && !Shown("Blue"));
  StepSeconds(0.5f);
  EXPECT_FALSE(Shown("Bunch(Clone)"));
  // `ActiveSelf` is asked because the bunch itself is hidden. The balloon is ready for another
  // round, with its burst below it again.
  EXPECT_TRUE(Named("Red")->ActiveSelf() && Get("Red")->Find("Burst"));

  Named("Lion")->SendMessage("Start_IntroBalloon");
  StepSeconds(0.3f);
  Destroy(Named("Lion"));
  Step();
  EXPECT_FALSE(SceneObject::Find("/Burst")) << "a burst goes with its animal";
}

TEST_F(Scenery, AnEffectTableIsBuiltOnNewPointsAndPlayedByKey) {
  AddResource("effects.json", R"({"$type": "AnimalEffectProperty", "Effects": [
    {"EffectKey": "spark", "ParticleEffect": {"name": "Spark", "components": [{"$type": "ParticleSystem"}]}}]})");
  const Ref<SceneObject> lion =
      Spawn(R"({"name": "Lion", "children": [{"name": "Bip Head"}, {"name": "Tail"}], "components": [
    {"$type": "AnimalEffectData", "EffectAssetRef": [{"Asset": {"address": "effects"}}]},
    {"$type": "AnimalEffectController", "EffectInfo": {"Effects": [
      {"animationKey": "eat", "animalBoneName": "head", "parentName": "Crown", "virtualBonePose": [0, 1, 0],
       "virtualBoneScale": 2, "effectKey": "spark", "localPosition": [1, 0, 0]},
      {"animationKey": "eat", "parentName": "Tail", "effectKey": "spark"},
      {"animationKey": "run", "parentName": "Feet", "effectKey": "absent"}]}}]})");
  // The controller is a by-value parameter, so the coroutine's frame holds its own reference
  // across the `co_await`.
  const auto build = [](Ref<animals::AnimalEffectController> controller) -> Task {
    controller->particles_Dic = co_await controller->GetComponent<animals::AnimalEffectData>()->EffectSettingStream(
        {}, controller->EffectInfo, controller->GetTransform());
  };
  StartOwnerlessTask(build(lion->GetComponent<animals::AnimalEffectController>()));
  Step(5);
  // The entry for "run" names a parent that the lion lacks and a key that the table lacks. The two
  // entries for "eat" name existing ones and must add no such line.
  EXPECT_EQ(log.Count("parent null"), 1);
  EXPECT_EQ(log.Count("particle null"), 1);
  // "head" finds "Bip Head" in spite of the case. The new point Crown sits at (0, 1, 0) with scale
  // 2, so the effect's local (1, 0, 0) lands at (2, 1, 0).
  EXPECT_THAT(Get("Bip Head")->Find("Crown/Spark(Clone)")->Position(), Near(Vec3(2, 1, 0)));

  Call("Lion", "StartEffect", "run");
  EXPECT_FALSE(Shown("Spark(Clone)"));
  Call("Lion", "StartEffect", "eat");
  EXPECT_TRUE(Get<ParticleSystem>("Spark(Clone)")->IsPlaying());
  lion->SendMessage("StopAllEffect");
  EXPECT_FALSE(Shown("Spark(Clone)"));
}

TEST_F(Scenery, ControlObjectsPopInForTheirStateAndOutNearItsEnd) {
  AddResource("part.json", R"({"components": [{"$type": "SkinnedMeshRenderer",
    "materials": [{"$type": "Material", "shader": "shaders/Lit"}]}]})");
  Spawn(R"({"name": "Chef", "components": [
      {"$type": "Animator", "controller": {"states": [{"name": "Cook", "clip": {"length": 4}, "loop": true}]}},
      {"$type": "AnimationPropController_Old", "targetTime": 0.75, "TestEffect": {"name": "Puff"}, "objectControlAnims": [
        {"animName": "Cook", "controlRenderers": [{"renderer": "Pan", "effectScale": [1, 1, 1]}, {"renderer": "Lid"},
                                                  {"targetObj": "Egg", "isSingle": true}]}]}],
    "children": [{"name": "Hand"}, {"name": "Egg"},
      {"name": "Pan", "template": "part", "components": [{"$type": "SkinnedMeshRenderer", "rootBone": "Hand"}]},
      {"name": "Lid", "template": "part", "components": [{"$type": "SkinnedMeshRenderer", "rootBone": "Hand"}]}]})");
  const auto rim = [&] { return Get<Renderer>("Pan")->OwnMaterial()->GetColor("_RimColor").r; };
  Call("Chef", "ObjSetActiveSingle", "Egg");
  Step();
  EXPECT_FALSE(Shown("Pan") || Shown("Egg"));

  Call("Chef", "StartAnim", "Cook");
  StepSeconds(0.12f);
  EXPECT_TRUE(Shown("Pan") && Shown("Lid") && Shown("Puff(Clone)") && !Shown("Egg"));
  // The pop scales the root bone that the renderers share; 0.12 s in, it has not reached full size
  // yet.
  EXPECT_THAT(Get("Hand")->LocalScale().x, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.95f)));
  EXPECT_GT(rim(), 0.1f);
  Call("Chef", "ObjSetActiveSingle", "Egg");
  StepSeconds(2.6f);
  EXPECT_TRUE(Shown("Pan") && Shown("Egg"));
  EXPECT_EQ(rim(), 0);

  // The checks before and after this step lie at about 2.72 s and 3.72 s of the 4 s clip. As
  // fractions, 0.68 and 0.93, they are on either side of `targetTime` 0.75.
  StepSeconds(1);
  EXPECT_FALSE(Shown("Pan") || Shown("Lid") || Shown("Egg"));
  EXPECT_THAT(Get("Hand")->LocalScale(), Near(Vec3(1)));
}

TEST_F(Scenery, ACaptionFollowsItsTargetAndAShowOverrulesAHide) {
  Restart();
  Spawn(
      R"({"name": "Caption", "components": [{"$type": "RectTransform"}, {"$type": "CanvasGroup", "alpha": 0}, {"$type": "Text"},
    {"$type": "NarraionMentUIController", "canvasGroup": ".", "textUI": ".", "isTest": true}]})");
  const auto caption = Get<animals::NarraionMentUIController>("Caption");
  caption->SetTarget(Spawn(R"({"position": [0, 0, 0.5], "scale": [2, 2, 2]})")->GetTransform());
  caption->HideMentUI();
  Step(3);
  caption->ShowMentUI("Hello", {0, 0, 0.5f});
  StepSeconds(1);
  // Target and offset both lie on the z axis, so the caption belongs in the middle of the 720 x
  // 1280 screen, whatever the target's scale does to the offset.
  EXPECT_THAT(Vec2(Get("Caption")->Position()), Near(Vec2(360, 640), 1));
  EXPECT_EQ(Get<Text>("Caption")->text, "Hello");
  caption->HideMentUI();
  StepSeconds(0.6f);
  EXPECT_EQ(Get<Text>("Caption")->text, "");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("ShowMentUI - Hello"));
}

TEST_F(Scenery, AStrapSagsBetweenItsEndsAndStartsOverWhenEnabled) {
  SpawnRope();
  StepSeconds(3);
  EXPECT_LT(Get("B")->Position().y, 1.02f);
  EXPECT_GT(Get("B")->Position().y, 0.85f);
  EXPECT_THAT(Get("End")->Position(), Near(Vec3(0.16f, 1, 0)));
  // Switching the component off and on puts the points back at once; no frame runs before the
  // check.
  for (const bool enabled : {false, true}) Get<animals::RopeScript>("Rope")->SetEnabled(enabled);
  EXPECT_THAT(Get("B")->LocalPosition(), Near(Vec3(0.08f, 0.04f, 0)));
}

TEST_F(Scenery, RopesGivePhysicsBackWhateverOrderTheyGoIn) {
  const float step = Time::FixedDelta();
  const Vec3 gravity = Physics::Gravity();
  DestroyImmediate(SpawnRope());
  EXPECT_EQ(Time::FixedDelta(), step);

  const Ref<SceneObject> first = SpawnRope();
  Step();
  const Ref<SceneObject> second = SpawnRope();
  Step();
  DestroyImmediate(first);
  // The second rope started when the step was already changed, so restoring what it found on
  // arrival would leave 0.005 behind. The original value comes back when the last rope goes, not
  // the first.
  EXPECT_EQ(Time::FixedDelta(), 0.005f);
  DestroyImmediate(second);
  EXPECT_EQ(Time::FixedDelta(), step);
  EXPECT_EQ(Physics::Gravity(), gravity);
}

TEST_F(Scenery, MoversAndLights) {
  Spawn(R"({"children": [
    {"name": "Bird", "components": [{"$type": "RotatePath", "OffsetPos": [0, 1, 0], "Radius": 2, "factor": 90, "isStartPath": true}]},
    {"name": "Top", "rotation": [90, 0, 0], "components": [{"$type": "Rotation", "yForceDirection": 3, "worldPivote": true}]},
    {"name": "Lamp", "scale": [0.5, 0.5, 0.5], "components": [{"$type": "Light", "range": 10}, {"$type": "PointLightController"}]},
    {"name": "Narrator"}, {"name": "Story", "components": [{"$type": "NarrationScenarioContoller", "animationController": "Narrator"}]}]})");
  Step(30);
  // At 90 degrees a second, 30 frames of 1/30 s make a quarter turn: from (2, 1, 0) to (0, 1, -2),
  // where the heading is -x.
  EXPECT_THAT(Get("Bird")->Position(), Near(Vec3(0, 1, -2), 0.01f));
  EXPECT_LT(Get("Bird")->Forward().x, -0.99f);
  // Its up axis starts along +z. 30 frames of 3 degrees about the world's y turn it to +x; a turn
  // about its own y would leave it where it was.
  EXPECT_THAT(Get("Top")->Up(), Near(kRight, 0.01f));
  EXPECT_EQ(Get<Light>("Lamp")->range, 10);
  Get("Lamp")->SetLocalScale(Vec3(0.6f));
  Destroy(Named("Story"));
  Step(2);
  // The authored range holds until the scale changes. Then it is multiplied by the new scale
  // itself, 10 * 0.6 = 6, not by the ratio 0.6 / 0.5.
  EXPECT_FLOAT_EQ(Get<Light>("Lamp")->range, 6);
  EXPECT_FALSE(SceneObject::Find("Narrator"));
}

TEST_F(Scenery, AScreenQuadFillsItsRectangleOfTheView) {
  Restart();
  StepSeconds(0.5f);
  // Half the width, centred, spans x = 180 to 540. A 200 x 100 texture fitted to the width is 720
  // x 360, from y = 460 to 820. A square fitted to a quarter of the height is 320 wide and, hung
  // from the top left, starts at y = 960. Covering the screen takes a square of 1280, which
  // overhangs by (1280 - 720) / 2 = 280 on either side.
  const struct {
    const char* fields;
    Vec2 bottomLeft, topRight;  // Pixels of the 720 x 1280 screen.
  } cases[] = {
      {R"("rect": [0.5, 0.5, 0.5, 1])", {180, 0}, {540, 1280}},
      {R"("stretchMode": "Width", "TextureSize": [200, 100])", {0, 460}, {720, 820}},
      {R"("stretchMode": "Height", "rect": [0, 1, 1, 0.25], "pivot": [0, 0], "pivotYFlip": true)",
       {0, 960},
       {320, 1280}},
      {R"("stretchMode": "OutSide", "zMode": "Near", "updateMode": "AfterEachFrame")", {-280, 0}, {1000, 1280}},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.fields);
    const Ref<Transform> quad =
        Spawn(fmt::format(R"({{"components": [{{"$type": "QuadRectTransform", "ZOffset": 2, {}}}]}})", one.fields))
            ->GetTransform();
    Step();
    const auto corner = [&](float side) {
      return Vec2(ar::ARCameraManager::ARCamera()->WorldToScreenPoint(quad->TransformPoint({side, side, 0})));
    };
    EXPECT_THAT(corner(-0.5f), Near(one.bottomLeft, 1));
    EXPECT_THAT(corner(0.5f), Near(one.topRight, 1));
  }
}

}  // namespace
}  // namespace quorva::test
