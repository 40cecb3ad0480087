/*
 * Follows objects from the moment they are summoned, floating before the camera, to their landing
 * on an anchor, and through the loss of that anchor and the next landing. The content's data, such
 * as pose records, effects and previews, is sent over the bus as assets with a tag, and must
 * arrive before the object it applies to is summoned. The helpers wrap these messages and the
 * waits, and the tests read positions, scales and recorded events afterwards. The last test covers
 * the markers that point at targets outside the screen.
 */
#include "ar/tracking/indicator_target.h"
#include "core/behaviour/vop_data_property.h"
#include "platform/assets/resources.h"
#include "platform/device/session.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "tests/ar/tracking/tracking_test.h"
#include "tests/support/pixels/pixels.h"

namespace quorva::test {
namespace {

using core::C_ContentEvent;

class SpawnTest : public TrackingTest {
 protected:
  // Announces a new object as spawned. The default name matters: pose data for "Dog" applies to
  // "Dog_01(Clone)".
  static Ref<Transform> Summon(std::string name = "Dog_01(Clone)") {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name));
    Send(C_ARPlaneSpawn::Cb_ARSpawn, object);
    return object->GetTransform();
  }
  // Waits for the anchor and then for the fall, which is still under way after 0.5 s and over
  // after 1.3 s. With an anchor already there, only the 1.3 s pass.
  void StepUntilLanded() {
    StepUntilAnchor();
    StepSeconds(1.3f);
  }
  // Stops the anchors and waits longer than the three seconds after which a lost anchor is given
  // up.
  void LoseAnchor() {
    ChangePhone(R"({"now": {"anchors": "Stopped"}})");
    StepSeconds(3.4f);
  }

  // The tag is set on the asset itself before sending, because it travels inside the asset and not
  // as an argument.
  static void Convert(AssetRef<core::IVOPDataProperty> vop, std::string tag, C_ContentEvent event) {
    vop->VOPTag = std::move(tag);
    Send(event, "AN2", "node", vop);
  }
  static void GiveText(std::string tag, std::string text) {
    const auto vop = MakeAsset<core::VOPStringProperty>();
    vop->m_VOPData = std::move(text);
    Convert(vop, std::move(tag), C_ContentEvent::Cb_MainVOPConvert);
  }
  // Adds the Template type to the given JSON, so that callers write only the object's own fields
  // and the parser still builds a template.
  static void GiveTemplate(std::string tag, std::string name, std::string_view json,
                           C_ContentEvent event = C_ContentEvent::Cb_MainVOPConvert) {
    const auto vop = MakeAsset<core::VOPGameObjectProperty>();
    vop->VOPName = std::move(name);
    vop->m_VOPData =
        Resources::Source().Parse(Json::Parse(json).Set("$type", "Template").Dump(), "vop.json").As<Template>();
    Convert(vop, std::move(tag), event);
  }
};

TEST_F(SpawnTest, AnObjectFloatsLandsAndLandsAgainAfterTheAnchorIsLost) {
  Enter();
  StepUntilPlane();
  const Ref<Transform> dog = Summon();
  const Ref<Transform> camera = ar::ARCameraManager::ARCamera()->GetTransform();
  // Until it lands, the object floats 1.5 in front of the camera and faces back towards it, with
  // the manipulator locked.
  EXPECT_THAT(dog->Position(), Near(camera->Position() + camera->Forward() * 1.5f));
  EXPECT_THAT(dog->Forward(), Near(-kForward));
  EXPECT_TRUE(heard.Last(C_ARPlaneSpawn::Req_ManipulatorLock).Flag(0));
  EXPECT_TRUE(Named("GuideText")->ActiveSelf());

  StepUntilAnchor();
  StepSeconds(0.5f);
  // Half a second after the anchor is made the object must still be in the air, which shows that
  // it falls instead of jumping to the floor.
  EXPECT_GT(dog->Position().y, 0.15f);
  StepSeconds(0.8f);
  EXPECT_THAT(dog->Position(), Near(kFloorAhead, 0.01f));
  EXPECT_THAT(dog->LocalScale(), Near(Vec3(2)));
  EXPECT_FALSE(heard.Last(C_ARPlaneSpawn::Req_ManipulatorLock).Flag(0));
  EXPECT_EQ(heard.Count(C_ARPlaneSpawn::Cb_ARLandingObject), 1);
  EXPECT_EQ(heard.Count(C_Native::Cb_OnContentActivate), 2);
  EXPECT_FALSE(Named("GuideText")->ActiveSelf());

  LoseAnchor();
  EXPECT_FALSE(dog->Owner()->ActiveSelf());
  EXPECT_EQ(heard.Count(C_Native::Cb_OnContentDeactivate), 1);
  // The camera now looks straight down from 0.75 above the floor, so the middle of the screen
  // meets the floor at (0.3, 0, 1), and the object must land there and not at its old place.
  ChangePhone(R"({"camera": {"position": [0.3, 0.75, 1], "rotation": [90, 0, 0]}})");
  StepUntilLanded();
  EXPECT_TRUE(dog->Owner()->ActiveInHierarchy());
  EXPECT_THAT(dog->Position(), Near(Vec3(0.3f, 0, 1), 0.01f));
  // Seen from this close, it lands with scale 1, where the first landing gave 2.
  EXPECT_THAT(dog->LocalScale(), Near(Vec3(1), 0.01f));
  EXPECT_EQ(heard.Count(C_ARPlaneSpawn::Cb_ARPlaneSpawn), 2);
}

TEST_F(SpawnTest, AnObjectAContentPutOnTheAnchorComesBackActiveAfterTheAnchorIsLost) {
  // Nothing was summoned, so nothing stands in the preview pose: the kept object is placed, not landed.
  Enter();
  Send(Req_StartPlaneTracking);
  StepUntilAnchor();
  const Ref<SceneObject> performer = SceneObject::Create("Performer");
  // The content parents the object to the anchor itself, without announcing a spawn. It must still
  // be hidden when the anchor is lost and moved to the new one.
  performer->GetTransform()->SetParent(Anchor()->GetTransform());
  LoseAnchor();
  EXPECT_FALSE(performer->ActiveSelf());
  StepUntilLanded();
  EXPECT_TRUE(performer->ActiveInHierarchy());
  EXPECT_EQ(performer->GetTransform()->Parent(), Anchor()->GetTransform());
  EXPECT_EQ(heard.Count(C_ARPlaneSpawn::Cb_ARPlaneSpawn), 1);
}

TEST_F(SpawnTest, LandsOnTheCentreOfTheFirstPlaneWithoutADelay) {
  ChangePhone(R"({"room": {"furnished": false}})");
  EnterWithManager(R"("planeTrackingType": "FIRST_PLANE_DETECTED")");
  const Shared<DetectedPlane> floor = StepUntilPlane();
  StepSeconds(2);
  // With the camera moved 0.6 aside and no new planes to find, an anchor under the middle of the
  // screen would miss the plane's centre, so the two ways of placing can be told apart.
  ChangePhone(R"({"planes": {"findable": false}, "camera": {"position": [0.6, 1.2, 0]}})");
  const Ref<Transform> dog = Summon();
  // At most eight frames, against the two seconds of the delayed search.
  EXPECT_LT(StepUntilAnchor(), 0.3);
  StepUntilLanded();
  EXPECT_THAT(dog->Position(), Near(floor->centerPose.position, 0.01f));
}

TEST_F(SpawnTest, PoseRecordsDecideScaleAndPlace) {
  Enter();
  // "Dog" fits any numbered dog without a record of its own, while "Dog_02" has one. Coordinates
  // left out of an offset count as zero, so x 1 alone gives (1, 0, 0).
  GiveText("SpawnPoseInfo", R"({"spawnPoseDatas": [
    {"targetName": "Dog", "previewDistance": 1, "previewScale": 0.3, "maxScale": 0.7},
    {"targetName": "Dog_02", "anchorOffsetPos": {"x": 1}, "customScale": {"x": 1, "y": 2, "z": 3}}]})");
  // Unreadable text is reported as an error and leaves the earlier records in force, as the
  // preview scale of 0.3 below shows.
  GiveText("SpawnPoseInfo", "{broken");
  EXPECT_FALSE(TakeErrors().empty());

  const Ref<Transform> dog = Summon();
  EXPECT_THAT(dog->LocalScale(), Near(Vec3(0.3f)));
  StepUntilLanded();
  EXPECT_THAT(dog->LocalScale(), Near(Vec3(0.7f))) << "a record without a distance gives its largest scale";

  // The anchor already stands, so this object takes its recorded offset and scale at once, without
  // a frame in between.
  const Ref<Transform> second = Summon("Dog_02(Clone)");
  EXPECT_THAT(second->LocalPosition(), Near(kRight));
  EXPECT_THAT(second->LocalScale(), Near(Vec3(1, 2, 3)));
}

TEST_F(SpawnTest, SkipsObjectsDestroyedWhileWaitingOrKeptAndRestoresOffsets) {
  Enter("PlaneSpawner", R"("$type": "PlaneSpawner", "isAlwaysTargetListClear": false, "usePoseResetAtRespawn": false)");
  // Destroyed while it waits for an anchor. Of the three objects summoned, just two are then
  // placed, with one landing event for both.
  Destroy(Summon("Gone")->Owner());
  const Ref<Transform> first = Summon("First");
  const Ref<Transform> second = Summon("Second");
  StepUntilLanded();
  EXPECT_EQ(heard.Count(C_ARPlaneSpawn::Cb_ARLandingObject), 1);
  EXPECT_EQ(heard.Count(C_ARPlaneSpawn::Cb_ARPlaneSpawn), 2);

  // Moves the object off the anchor. As the pose reset is turned off, this offset must be added to
  // the new anchor's position after the loss.
  first->SetLocalPosition(kRight);
  LoseAnchor();
  // Destroyed while it is kept for the next anchor, so the list of kept objects now holds a dead
  // reference that has to be skipped.
  Destroy(second->Owner());
  StepUntilLanded();
  EXPECT_TRUE(first->Owner()->ActiveInHierarchy());
  EXPECT_THAT(first->Position(), Near(kFloorAhead + kRight, 0.01f));
}

TEST_F(SpawnTest, TheFloatingEffectGivesWayToTheLandingEffect) {
  Enter();
  // Both effects come under one tag and are told apart by their names.
  GiveTemplate("AnimalSpawnEffect", "FX_Floating", R"({"children": [{"name": "Cloud"}]})");
  GiveTemplate("AnimalSpawnEffect", "FX_Landing", "{}");
  // The record for "Absent" finds no child in the effect. It must not stop the next one, which
  // lowers "Cloud" by 1.
  GiveText("AnimalEffectPoseData", R"({"animalPoseDatas": [{"animalName": "Dog", "poseDatas": [
    {"targetName": "Absent"}, {"targetName": "Cloud", "localPosition": {"y": -1}}]}]})");
  Send(C_ContentEvent::Cb_ContentReady, "AN2-1", "node");

  const Ref<Transform> dog = Summon();
  Step(3);
  EXPECT_THAT(dog->Find("FloatingEffect/Cloud")->LocalPosition(), Near(-kUp));
  StepUntilLanded();
  EXPECT_FALSE(dog->Find("FloatingEffect"));
  EXPECT_TRUE(dog->Find("LandingEffect"));
  // The landing effect removes itself within two seconds and leaves no child behind.
  StepSeconds(2);
  EXPECT_EQ(dog->ChildCount(), 0);
}

TEST_F(SpawnTest, APreviewShowsProgressFadesAndHandsOnItsScale) {
  Enter();
  GiveTemplate("PreviewGameObject", "", R"({"name": "4DP", "components": [
    {"$type": "MeshRenderer", "materials": [{"$type": "Material", "shader": "shaders/Unlit"}]}]})",
               C_ContentEvent::Cb_PreviewVOPConvert);
  Send(C_ContentEvent::Cb_ContentStart, "4D", "node", "");
  StepUntilLanded();
  const Ref<Transform> preview = Anchor()->GetTransform()->Child(0);
  // Only the first message may change the material. The others carry another node's name, a zero
  // or the finished value 1, and the progress must stay at 0.4.
  Send(C_Native::Cb_QELDownloadProgress, "node", 0.4f);
  Send(C_Native::Cb_QELDownloadProgress, "other", 0.5f);
  Send(C_Native::Cb_QELDownloadProgress, "node", 0);
  Send(C_Native::Cb_QELDownloadProgress, "node", 1.0f);
  EXPECT_EQ(preview->GetComponent<MeshRenderer>()->OwnMaterial()->GetFloat("_Progress"), 0.4f);

  preview->SetLocalScale(Vec3(0.6f));
  Ref<Transform> real;
  // The action runs once the preview has faded, between 0.9 and 1.1 s after the request. The
  // object summoned in it takes over the preview's scale of 0.6.
  Send(C_ARPlaneSpawn::Req_PreviewObjectDestroy, Action([&] { real = Summon(); }));
  StepSeconds(0.9f);
  EXPECT_FALSE(real);
  StepSeconds(0.2f);
  EXPECT_FALSE(preview);
  EXPECT_THAT(real->LocalScale(), Near(Vec3(0.6f)));
}

TEST_F(SpawnTest, EveryTargetGetsAnIndicatorThatPointsAtIt) {
  Spawn(R"({"template": "ar/plane_content"})");
  const auto point = [&](const char* name, Vec3 position) {
    const Ref<SceneObject> target = SceneObject::Create(name);
    target->GetTransform()->SetPosition(position);
    Send(C_ARPlaneSpawn::Req_ARIndicatorSetTarget, target);
  };
  const auto mark = [&](const std::string& name) { return Get<ar::IndicatorPanel>(name + " indicator")->OffScreen; };
  point("Right", kFloorAhead + kRight * 5.0f);
  point("Ahead", kFloorAhead);
  // Two targets are set before the session starts and two after it, and both pairs must get their
  // markers.
  Restart();
  Step(3);
  point("Behind", {0, 0, -3});
  point("Left", kFloorAhead - kRight * 5.0f);
  StepSeconds(0.5f);

  EXPECT_FALSE(mark("Ahead")->Owner()->ActiveSelf());
  // Markers to the left and right stand 160 from the middle at (360, 640), and a target behind the
  // camera is marked 420 below it. Up turns towards the target, so it points right here.
  EXPECT_THAT(mark("Right")->Position(), Near(Vec3(520, 640, 0), 1));
  EXPECT_THAT(mark("Right")->Up(), Near(kRight, 0.01f));
  EXPECT_THAT(mark("Left")->Position(), Near(Vec3(200, 640, 0), 1));
  EXPECT_THAT(mark("Behind")->Position(), Near(Vec3(360, 220, 0), 1));
  EXPECT_THAT(Picture::OfScreen().At(520, 670), Near(Pixel{60, 140, 232, 255}, 30));

  // No frame is stepped after this: the marker must go dark together with its target.
  Named("Right")->SetActive(false);
  EXPECT_FALSE(mark("Right")->Owner()->ActiveInHierarchy());
}

}  // namespace
}  // namespace quorva::test
