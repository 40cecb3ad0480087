/*
 * Runs four contents from their node to their end: the animals, the helicopter, the sticker frames
 * and the selfie animals. The animal scene advances by its own clips and waits, so its test is a
 * timeline, whereas the helicopter's steps are driven by calling the manager's clip-end handlers
 * by name. The frame tests watch when a frame is set, cleared and freed over several nodes and on
 * leaving. A recorder or TakeCalls shows what went out, and the scene itself shows what was built
 * or removed.
 */
#include "content/sitetour/trail/animation/animation_event_controller.h"
#include "content/sitetour/trail/scenes/bugaksan_animal_content_manager.h"
#include "content/sitetour/trail/scenes/bugaksan_helicopter_content_manager.h"
#include "content/sitetour/trail/scenes/frame_sticker_content_manager.h"
#include "content/sitetour/trail/scenes/selfie_animal_content_manager.h"
#include "core/components/target_tracking.h"
#include "platform/animation/animator.h"
#include "platform/animation/register_types.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/register_types.h"
#include "shell/register_types.h"
#include "tests/content/sitetour/trail/trail_test.h"
#include "tests/support/bus/bus_recorder.h"

namespace quorva::trail {
namespace {

using core::C_ARPlaneSpawn;
using core::C_Photography;
using testing::ElementsAre;
using Bus = core::MessageCustomer_Base;

// Both keys hold the same scale, so the clip moves nothing and serves only as a duration, set by
// the time of its last key.
std::string Clip(float seconds) {
  return R"({"$type": "AnimationClip", "curves": [{"path": "", "property": "localScale", "keys": [[0, 1, 1, 1], [)" +
         std::to_string(seconds) + R"(, 1, 1, 1]]}]})";
}

/// An animal with an event controller over a drawn body that plays `controller`.
std::string Animal(const std::string& name, const std::string& controller) {
  // The event controller sits on the root and the Animator on the child. The body needs a renderer
  // with a material, as the fade is read from that material's colour.
  return R"({"name": ")" + name + R"(", "components": [{"$type": "AnimationEventController"}], "children": [
      {"name": "Body", "components": [{"$type": "Animator", "controller": ")" +
         controller + R"("},
        {"$type": "MeshFilter", "mesh": "builtin/quad"}, {"$type": "MeshRenderer", "materials": [{"shader": "shaders/Unlit"}]}]}]})";
}

/// The deer walks 0.5 s and then acts; the tiger's "End" lasts 2 s, and the animals leave 0.5 s into it.
class TrailAnimals : public TrailTest {
 protected:
  TrailAnimals() {
    RegisterAnimationTypes();
    RegisterTweenTypes();
    AddResource("Walk.json", Clip(0.5f));
    AddResource("Acting.json", Clip(2));
    AddResource("End.json", Clip(2));
    AddResource("deer.json", R"({"$type": "AnimatorController", "states": [
        {"name": "Walk", "clip": "Walk", "transitions": [{"to": "Acting", "exitTime": 1, "duration": 0}]},
        {"name": "Acting", "clip": "Acting"}]})");
    AddResource("tiger.json", R"({"$type": "AnimatorController", "states": [{"name": "End", "clip": "End"}]})");
    // End_Event_Time 0.5 puts the start of the fade half a second after the tiger appears, since
    // its "End" begins at once.
    Spawn(R"({"name": "Content", "components": [
        {"$type": "BugaksanIntroManager", "arContentManager": "Content"},
        {"$type": "BugaksanAnimalContentManager", "CONTENT_TYPE": "FNW-ANI", "End_Event_Time": 0.5}]})");
  }

  void Enter(bool withTiger = true) {
    // The fox stands before the tiger and plays the tiger's controller, so choosing the tiger by
    // its place or by its clips would bring in the wrong animal.
    std::vector<AssetRef<core::IVOPDataProperty>> objects = {
        TemplateObject("AR_PARENT_OBJ", R"({"name": "AnimalRoot"})"),
        TemplateObject("AR_ANIM_OBJ", Animal("Deer", "deer")),
        TemplateObject("AR_ANIM_OBJ", Animal("Fox", "tiger"))};  // Neither deer nor tiger.
    if (withTiger) objects.push_back(TemplateObject("AR_ANIM_OBJ", Animal("Tiger", "tiger")));
    SendNode("FNW-ANI", "n", {}, objects);
  }

  // Reads the alpha from the renderer's own material. Use it only while the tiger is in the scene.
  float TigerAlpha() {
    return Named("Tiger(Clone)")->GetComponentInChildren<Renderer>()->OwnMaterial()->GetColor("_Color").a;
  }
};

TEST_F(TrailAnimals, TheTigerJoinsTheActingDeerBothFadeOutAndTheSceneBeginsAgain) {
  test::BusRecorder spawns({C_ARPlaneSpawn::Cb_ARSpawn});
  Enter();
  // The times add up from Enter: the deer comes at 1.2 s, its walk ends at 1.7 s and brings the
  // tiger, and the fade starts at 2.2 s. The checks stand at 1.0, 1.3, 1.9, 2.35, 2.85 and 4.15 s,
  // clear of these marks.
  StepSeconds(1.0f);
  EXPECT_FALSE(SceneObject::Find("AnimalRoot(Clone)"));  // It waits 1.2 s first.
  StepSeconds(0.3f);
  ASSERT_TRUE(Named("Deer(Clone)"));
  EXPECT_FALSE(SceneObject::Find("Tiger(Clone)"));
  EXPECT_EQ(spawns.Count(C_ARPlaneSpawn::Cb_ARSpawn), 1);
  EXPECT_EQ(spawns.Last(C_ARPlaneSpawn::Cb_ARSpawn)[0].As<Ref<SceneObject>>(), Named("AnimalRoot(Clone)"));

  StepSeconds(0.6f);  // The deer acts.
  ASSERT_TRUE(Named("Tiger(Clone)"));
  EXPECT_EQ(Named("Tiger(Clone)")->GetTransform()->Parent(), Named("AnimalRoot(Clone)")->GetTransform());
  EXPECT_FALSE(SceneObject::Find("Fox(Clone)"));
  EXPECT_EQ(TigerAlpha(), 1);
  StepSeconds(0.45f);  // 0.15 s into the fade.
  // Wide bounds: the alpha only has to be on its way, neither still full nor already gone.
  EXPECT_GT(TigerAlpha(), 0.05f);
  EXPECT_LT(TigerAlpha(), 0.95f);
  StepSeconds(0.5f);
  EXPECT_FALSE(SceneObject::Find("AnimalRoot(Clone)"));
  EXPECT_FALSE(SceneObject::Find("Tiger(Clone)"));

  // The new round waits its 1.2 s again, and 1.3 s covers that even if the old animals left just
  // before.
  StepSeconds(1.3f);
  EXPECT_TRUE(Named("Deer(Clone)"));
  EXPECT_EQ(spawns.Count(C_ARPlaneSpawn::Cb_ARSpawn), 2);
  // Two rounds were played, but the start and the end of the intro are reported once.
  EXPECT_THAT(TakeCalls(), ElementsAre("onStartContent(FNW-ANI)", "onIntroComplete(FNW-ANI,)"));
}

TEST_F(TrailAnimals, TheAnimalsGoWithTheContent) {
  Enter();
  // At 1.9 s the tiger is present and the fade, due at 2.2 s, has not begun, so only the
  // destruction of the content can remove the animals.
  StepSeconds(1.9f);
  ASSERT_TRUE(Named("Tiger(Clone)"));
  Destroy(Named("Content"));
  StepSeconds(0.1f);
  EXPECT_FALSE(SceneObject::Find("AnimalRoot(Clone)"));
  EXPECT_FALSE(SceneObject::Find("Deer(Clone)"));
}

TEST_F(TrailAnimals, WithoutATigerNothingIsPlaced) {
  test::BusRecorder spawns({C_ARPlaneSpawn::Cb_ARSpawn});
  Enter(false);
  // 2 s is well past the wait of 1.2 s. The missing tiger stops the whole placement, deer and root
  // included, and leaves one error.
  StepSeconds(2);
  EXPECT_EQ(spawns.Count(C_ARPlaneSpawn::Cb_ARSpawn), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("prefab not loaded")));
}

/// A helicopter with a right door and a riding pivot a metre up, and a rider; the test plays the plane spawner.
class TrailHelicopter : public TrailTest {
 protected:
  TrailHelicopter() {
    RegisterAnimationTypes();
    AddResource("Still.json", Clip(1));
    AddResource("Landing.json", Clip(1));
    // The four controllers share one layout with the three parameters and no transitions. A
    // parameter the manager sets therefore stays readable and moves no state by itself.
    for (const char* name : {"heli", "door", "rider", "descent"}) {
      AddResource(std::string(name) + ".json", R"({"$type": "AnimatorController", "parameters": [
          {"name": "State", "type": "Int"}, {"name": "Door", "type": "Int"}, {"name": "Landing", "type": "Int"}],
          "states": [{"name": "Still", "clip": "Still", "loop": true}, {"name": "Landing", "clip": "Landing"}]})");
    }
    AddResource("preset.json", R"({"name": "Preset", "components": [{"$type": "AnimationEventController"}]})");
    AddResource("record.json", R"({"$type": "BugaksanCharacterDataVOPProperty", "m_VOPTag": "Bug_Char_Preset",
        "m_VOPData": {"animatorController": "rider", "animPresetPrefab": "preset"}})");
    AddResource("root.json", R"({"name": "HelRoot"})");
    // charEndAnimName "First" names the rider's clip whose end counts; the end of another one
    // leaves the step as it is.
    AddResource("scenario.json", R"({"$type": "HELContentAdditionalDataVOPProperty", "m_VOPTag": "HEL_CONTENT",
        "m_VOPData": {"parentPrefab": "root", "charEndAnimName": "First", "doorCloseTime": 0.5, "charPosController": "descent"}})");
    Spawn(R"({"name": "Content", "components": [
        {"$type": "BugaksanIntroManager", "arContentManager": "Content"},
        {"$type": "BugaksanHelicopterContentManager", "CONTENT_TYPE": "FNW-HEL"}]})");
  }

  void Enter() {
    // The door has an Animator and an event controller of its own, so its clip ends are reported
    // apart from the helicopter's. Tracking_pivot, at height 1, is the point the rider follows.
    const auto heli = TemplateObject("Bug_HEL_Model", R"({"name": "Heli", "components": [
        {"$type": "AnimationEventController"}, {"$type": "Animator", "controller": "heli"}], "children": [
        {"name": "Door_Right", "components": [{"$type": "AnimationEventController"}, {"$type": "Animator", "controller": "door"}]},
        {"name": "Tracking_pivot", "position": [0, 1, 0]}]})");
    const auto rider = TemplateObject("Bug_Char_Model", R"({"name": "Rider", "children": [
        {"name": "Model", "components": [{"$type": "Animator"}]}, {"name": "ShadowPlane"}]})");
    SendNode("FNW-HEL", "n", {},
             {heli, rider, Resources::Require<core::IVOPDataProperty>("record"),
              Resources::Require<core::IVOPDataProperty>("scenario")});
    manager = Get<BugaksanHelicopterContentManager>("Content");
  }
  // Plays the plane spawner's answer and gives the manager two frames to act on it.
  void Placed() {
    Bus::SendEventMessage(C_ARPlaneSpawn::Cb_ARPlaneSpawn);
    Step(2);
  }
  // Takes the first Animator at or below the named object. For the rider the name must be "Model",
  // because the Animator on the clone's root holds the descent.
  int Parameter(const char* object, const char* parameter) {
    return Named(object)->GetComponentInChildren<Animator>()->GetInteger(parameter);
  }
  /// The helicopter's "State", the door's "Door", the rider's and its descent's "Landing", and whether it rides.
  std::vector<int> Pose() {
    // The template's root has no Animator; the one read here was added for the descent, whose
    // controller comes from charPosController.
    const Ref<Animator> descent = Named("Rider(Clone)")->GetComponent<Animator>();
    return {Parameter("Heli(Clone)", "State"), Parameter("Door_Right", "Door"), Parameter("Model", "Landing"),
            descent->GetInteger("Landing"),
            Named("Preset(Clone)")->GetComponent<core::TargetTrackingWithYOffset>()->Enabled() ? 1 : 0};
  }

  Ref<BugaksanHelicopterContentManager> manager;
};

TEST_F(TrailHelicopter, ItWaitsHiddenForThePlaneThenTheEndsOfClipsLeadThroughTheFiveSteps) {
  test::BusRecorder spawns({C_ARPlaneSpawn::Cb_ARSpawn});
  Enter();
  Step(2);
  EXPECT_EQ(spawns.Last(C_ARPlaneSpawn::Cb_ARSpawn)[0].As<Ref<SceneObject>>(), Named("HelRoot(Clone)"));
  // Both stay inactive until the plane is placed, and until then Scenario() is empty.
  EXPECT_FALSE(Named("Heli(Clone)")->ActiveSelf());
  EXPECT_FALSE(Named("Preset(Clone)")->ActiveSelf());
  EXPECT_FALSE(SceneObject::Find("ShadowPlane"));
  EXPECT_FALSE(manager->Scenario());

  Placed();
  EXPECT_TRUE(Named("Heli(Clone)")->ActiveSelf());
  EXPECT_EQ(manager->Scenario(), HEL_CONTENT_SCENARIO::Intro);
  EXPECT_THAT(Pose(), ElementsAre(0, 0, 0, 0, 1));
  Step();  // The rider keeps its height below the pivot.
  // The pivot stands at height 1, so this is the rider's offset from it. With the helicopter at
  // height 3 the pivot is at 4, and the same offset must come out.
  const float offset = Named("Preset(Clone)")->GetTransform()->Position().y - 1;
  Named("Heli(Clone)")->GetTransform()->SetPosition(Vec3(2, 3, 0));
  Step();
  EXPECT_NEAR(Named("Preset(Clone)")->GetTransform()->Position().x, 2, 1e-4);
  EXPECT_NEAR(Named("Preset(Clone)")->GetTransform()->Position().y - 4, offset, 1e-4);

  // A clip name without a step of its own is ignored.
  manager->OnEndAnimation_Heli("Fly");
  EXPECT_EQ(manager->Scenario(), HEL_CONTENT_SCENARIO::Intro);
  // From here on the steps follow from the calls alone, with no frames in between, so Pose() shows
  // what the handler set directly.
  manager->OnEndAnimation_Heli("Intro");
  EXPECT_THAT(Pose(), ElementsAre(1, 1, 0, 0, 1));
  manager->OnEndAnimation_Heli("OpenDoor");
  EXPECT_EQ(manager->Scenario(), HEL_CONTENT_SCENARIO::Landing);
  // Landing lets go of the helicopter: both "Landing" parameters become 1 and the tracking is
  // switched off, so the descent can move the rider.
  EXPECT_THAT(Pose(), ElementsAre(1, 1, 1, 1, 0));
  // An opening door does not advance the scene; of the door's clips only a closing one does.
  manager->OnEndAnimation_Door("Door_Open");
  EXPECT_EQ(manager->Scenario(), HEL_CONTENT_SCENARIO::Landing);
  manager->OnEndAnimation_Char("Landing");  // Not the last clip.
  EXPECT_EQ(manager->Scenario(), HEL_CONTENT_SCENARIO::Landing);

  manager->OnEndAnimation_Heli("CloseDoor");
  // The helicopter's state jumps from 1 to 4, while the door and the rider keep what the earlier
  // step gave them.
  EXPECT_THAT(Pose(), ElementsAre(4, 1, 1, 1, 0));
  manager->OnEndAnimation_Heli("Outro");  // After the last step comes nothing.
  // The number still goes up to 5, one past the state of 4, but no pose belongs to it, so the
  // parameters stay as they were.
  EXPECT_EQ(static_cast<int>(*manager->Scenario()), 5);
  EXPECT_THAT(Pose(), ElementsAre(4, 1, 1, 1, 0));

  // The name of the clip decides, not the step reached: even from past the end, "First" puts the
  // rider back under the helicopter with tracking on. The door still reads 1 at this moment.
  manager->OnEndAnimation_Char("First");
  EXPECT_THAT(Pose(), ElementsAre(0, 1, 0, 0, 1));
  manager->OnEndAnimation_Door("Door_Close_Open");  // A close, whatever follows.
  EXPECT_EQ(manager->Scenario(), HEL_CONTENT_SCENARIO::Outro);

  Placed();  // A second placement changes nothing.
  EXPECT_EQ(manager->Scenario(), HEL_CONTENT_SCENARIO::Outro);
  // Guards against a second tracking component, which would be added if a repeated placement ran
  // the setup again.
  EXPECT_EQ(Named("Preset(Clone)")->GetComponents<core::TargetTrackingWithYOffset>().size(), 1u);
}

TEST_F(TrailHelicopter, WithoutAHelicopterNothingIsSpawned) {
  test::BusRecorder spawns({C_ARPlaneSpawn::Cb_ARSpawn});
  // Only the scenario data is sent. Without the model even the plane's answer builds no root and
  // starts no step.
  SendNode("FNW-HEL", "n", {}, {Resources::Require<core::IVOPDataProperty>("scenario")});
  Placed();
  EXPECT_EQ(spawns.Count(C_ARPlaneSpawn::Cb_ARSpawn), 0);
  EXPECT_FALSE(SceneObject::Find("HelRoot(Clone)"));
  EXPECT_FALSE(Get<BugaksanHelicopterContentManager>("Content")->Scenario());
}

/// The frame content of "FNW-FRM"; its sticker nodes are "FNW-FRM-SEI".
class TrailFrame : public TrailTest {
 protected:
  TrailFrame() {
    AddResource("frame.png", std::string_view(reinterpret_cast<const char*>(kPng), sizeof(kPng)));
    AddResource(
        "frame_object.json",
        R"({"$type": "FrameStickerVOPProperty", "m_VOPTag": "FRAME_STICKER_TEXTURE", "m_VOPData": "frame.png"})");
    Spawn(R"({"name": "Content", "components": [{"$type": "FrameStickerContentManager", "CONTENT_TYPE": "FNW-FRM"}]})");
  }
  // Repeated calls yield the same object, which lets a test hold the very sprite that the content
  // will free.
  AssetRef<core::IVOPDataProperty> Frame() { return Resources::Require<core::IVOPDataProperty>("frame_object"); }

  // A 1 x 1 PNG.
  static constexpr unsigned char kPng[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
      0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
      0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff,
      0x89, 0x99, 0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
};

TEST_F(TrailFrame, AStickerNodeSetsItsFrameOneWithoutClearsOnlyOursAndLeavingClearsAndFreesIt) {
  test::BusRecorder frames({C_Photography::Cb_SetStickerFrame, C_Photography::Cb_ClearStickerFrame});
  SendNode("FNW-FRM-SEI", "a");  // No frame, none set before: nothing to clear.
  Step(2);
  EXPECT_TRUE(frames.Keys().empty());

  SendNode("FNW-FRM-SEI", "b", {}, {Frame()});
  Step(2);
  ASSERT_EQ(frames.Count(C_Photography::Cb_SetStickerFrame), 1);
  const auto sprite = frames.Last(C_Photography::Cb_SetStickerFrame)[0].As<AssetRef<Sprite>>();
  EXPECT_TRUE(sprite);

  // This node reaches the same content but lacks the "-SEI" ending, so the frame from "b" stays
  // set.
  SendNode("FNW-FRM", "c");  // Not a sticker node: the music only.
  // "d" clears the frame. "e" finds none set and sends nothing, so the count stays at one.
  SendNode("FNW-FRM-SEI", "d");
  SendNode("FNW-FRM-SEI", "e");
  Step(2);
  EXPECT_EQ(frames.Count(C_Photography::Cb_ClearStickerFrame), 1);

  Destroy(Named("Content"));
  Step(3);
  // Leaving sends a clear of its own, even though "d" had already cleared the frame.
  EXPECT_EQ(frames.Count(C_Photography::Cb_ClearStickerFrame), 2);
}

TEST_F(TrailFrame, LeavingFreesTheFrameAndStandsTheLoaderHavingFreedItFirst) {
  test::BusRecorder frames({C_Photography::Cb_ClearStickerFrame});
  SendNode("FNW-FRM-SEI", "b", {}, {Frame()});
  const auto sprite = Frame()->VOPData().As<AssetRef<Sprite>>();
  Destroy(Named("Content"));
  Step(2);
  // The sprite was taken from the record before the content went, so a false reference shows that
  // the asset itself was destroyed.
  EXPECT_FALSE(sprite);

  Spawn(R"({"name": "Again", "components": [{"$type": "FrameStickerContentManager", "CONTENT_TYPE": "FNW-FRM"}]})");
  // The first sprite is gone by now, so the second half needs a picture and a record of its own.
  AddResource("frame2.png", std::string_view(reinterpret_cast<const char*>(kPng), sizeof(kPng)));
  AddResource(
      "frame_object2.json",
      R"({"$type": "FrameStickerVOPProperty", "m_VOPTag": "FRAME_STICKER_TEXTURE", "m_VOPData": "frame2.png"})");
  const auto second = Resources::Require<core::IVOPDataProperty>("frame_object2");
  SendNode("FNW-FRM-SEI", "c", {}, {second});
  AssetRef<Asset>(second->VOPData().As<AssetRef<Sprite>>())->Destroy();  // The loader unloads first.
  Destroy(Named("Again"));
  Step(4);
  // One clear for each of the two contents that left: an already destroyed sprite does not keep
  // the second one from being sent.
  EXPECT_EQ(frames.Count(C_Photography::Cb_ClearStickerFrame), 2);
}

TEST_F(TrailFrame, TheTutorialIsOfferedForKoreanPicturesOnlyAndUntilClosedOnce) {
  // The language stays "en" throughout, so it is the "kr" in the picture's path that brings the
  // offer.
  language = "en";
  SendNode("FNW-FRM-SEI", "a", {{"Miscellaneous", "/p/tuto_1.png"}});
  // The node is "FNW-FRM-SEI", but the host is told the content's own type, without the ending.
  EXPECT_THAT(TakeCalls(), ElementsAre(R"(setTutorialTexture(["/p/tuto_1.png"],false))", "onStartContent(FNW-FRM)"));
  SendNode("FNW-FRM-SEI", "b", {{"Miscellaneous", "/p/tuto_kr_1.png"}});
  EXPECT_THAT(TakeCalls(), testing::Contains("onOpenContentTutorial(FNW-FRM)"));
  Bridge()->OnCloseContentTutorial("FNW-FRM");
  TakeCalls();
  SendNode("FNW-FRM-SEI", "c");
  EXPECT_THAT(TakeCalls(), testing::Not(testing::Contains("onOpenContentTutorial(FNW-FRM)")));
}

TEST_F(TrailTest, SelfieAnimalsHangUnderTheCameraInTheirOrderAndOtherPayloadsAreSkipped) {
  Spawn(R"({"name": "Content", "components": [
      {"$type": "BugaksanIntroManager", "arContentManager": "Content"},
      {"$type": "SelfieAnimalContentManager", "CONTENT_TYPE": "FNW-SEF"}]})");
  // It carries the tag of the animals but holds a string, so the tag alone must not be enough to
  // place it.
  AddResource("text_object.json", R"({"$type": "VOPStringProperty", "m_VOPTag": "SEF_ANI", "m_VOPData": "no"})");
  SendNode("FNW-SEF", "n", {},
           {TemplateObject("SEF_ANI", R"({"name": "Squirrel", "position": [0.2, 0, 0.8]})"),
            Resources::Require<core::IVOPDataProperty>("text_object"),
            TemplateObject("SEF_ANI", R"({"name": "Rabbit", "position": [-0.2, 0, 0.8]})")});
  const Ref<Transform> view = camera->GetTransform();
  ASSERT_EQ(view->ChildCount(), 2);
  EXPECT_EQ(view->Child(0)->Owner()->Name(), "Squirrel(Clone)");
  EXPECT_EQ(view->Child(1)->Owner()->Name(), "Rabbit(Clone)");
  // The local position is kept under the camera: the template's y of 0 plus the camera's height of
  // 1.5 gives 1.5.
  EXPECT_NEAR(Named("Rabbit(Clone)")->GetTransform()->Position().y, 1.5, 1e-5);
}

}  // namespace
}  // namespace quorva::trail
