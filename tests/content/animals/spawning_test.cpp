/*
 * Takes an animal from the package that the host sends to its place on the floor, mostly by bus
 * events. Sending a node makes the animal at once but hidden; the next frames deliver the queued
 * events and show it. The preview event then holds it before the camera and the spawn event sets
 * it down. `Send` is immediate, so its effects are checked without running a frame.
 */
#include "content/animals/motion/summoned_animal_manager.h"
#include "tests/content/animals/pet_test.h"

namespace quorva::animals {
namespace {

using namespace core;
using namespace testing;
using test::Near;

class Spawning : public PetTest {
 protected:
  static PackageObject SpawnData() {
    return {"spawn.vop", "AnimalSpawnDataVOPProperty", "AnimalSpawnData",
            R"({"position": [0.3, 0.5, 2], "scale": [2, 2, 2]})"};
  }
  static void Send(EventAddress event) { MessageCustomer_Base::ImmediateSendEventMessage(event); }
};

TEST_F(Spawning, MakesThePetHiddenAndReportsItBeforeItIsPlaced) {
  SendNode("AN2", "pet-7", {Animal(), BaseAnimator()});
  EXPECT_FALSE(Named("Pet")->ActiveSelf());
  EXPECT_EQ(Pet()->LookTargetObj(), camera);
  EXPECT_EQ(Get<IInteractionAnimal>("Pet")->AnimalMgr(), Pet());

  Step(2);
  EXPECT_THAT(heard->Keys(), ElementsAre("Req_ManipulatorCreate", "Req_StopPlaneTracking", "Req_ARPlaneGuideDisable",
                                         "Cb_ARSpawn", "Cb_OnSpawnSuccess"));
  EXPECT_TRUE(heard->Last(C_ARPlaneTracking::Req_StopPlaneTracking).Flag(0));
  EXPECT_EQ(heard->Last(C_Native::Cb_OnSpawnSuccess)[0].As<std::string>(), "pet-7");
  EXPECT_TRUE(Named("Pet")->ActiveSelf());
}

TEST_F(Spawning, PreviewsBeforeTheCameraThenFacesTheUserOnTheFloor) {
  SpawnPet();
  Send(C_ARPlaneSpawn::Cb_OnPreviewSetting);
  EXPECT_THAT(Get("Pet")->Position(), Near(Vec3(0, 1.5f, 1)));
  EXPECT_THAT(Get("Pet")->LocalScale(), Near(Vec3(0.8f)));

  SpawnPet({SpawnData()});
  camera->SetEulerAngles({30, 90, 0});
  Send(C_ARPlaneSpawn::Cb_OnPreviewSetting);
  // Without spawn data the distance is 1 m. With it, z = 2 goes along the camera's view and x =
  // 0.3 to its right, while the height 0.5 is ignored. The scale is the data's 2 times 0.8 = 1.6.
  EXPECT_THAT(Get("Pet")->Position(), Near(camera->Position() + camera->Forward() * 2.0f + camera->Right() * 0.3f));
  EXPECT_THAT(Get("Pet")->LocalScale(), Near(Vec3(1.6f)));
  EXPECT_THAT(Get("Pet")->Up(), Near(kUp));
  EXPECT_FALSE(Named("Shadow Plane")->ActiveSelf());

  Get("Pet")->SetPosition({3, 0, 4});
  Send(C_ARPlaneSpawn::Cb_ARPlaneSpawn);
  // Seen from (3, 0, 4), the camera lies (-3, -4) away on the floor, which is (-0.6, -0.8) at
  // length 1. Its height is left out, so the pet does not tilt.
  EXPECT_THAT(Get("Pet")->Forward(), Near(Vec3(-0.6f, 0, -0.8f)));
  EXPECT_TRUE(Named("Shadow Plane")->ActiveSelf());
  Pet()->Hide_ShadowPlane();
  EXPECT_FALSE(Named("Shadow Plane")->ActiveSelf());
}

TEST_F(Spawning, OnlyTheMainNodeReplacesThePetAndAnyOtherEndsItsPlacement) {
  SpawnPet();
  const Ref<AnimalManager> first = Pet();
  SpawnPet();
  EXPECT_FALSE(first);

  Choose("wave", {Once("wave")});
  Send(C_ARPlaneSpawn::Cb_OnPreviewSetting);
  // The motion node has ended the placement, so the preview event no longer pulls the pet to the
  // camera.
  EXPECT_THAT(Get("Pet")->Position(), Near(Vec3(0)));

  const Ref<AnimalManager> second = Pet();
  MessageCustomer_Base::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentObjectDestroy, "-1");
  Step();
  EXPECT_FALSE(second);
}

TEST_F(Spawning, AFaultyPackageIsLoggedAndTheNextPetSpawns) {
  AddResource("stone.json", R"({"name": "Stone"})");
  PackageObject wrongPayload = SpawnData();
  wrongPayload.tag = "Animal";
  // In turn: no animal, spawn data under the animal's tag, and a prefab without the animal's
  // components. The first element spells out its type, to which the other braces are converted.
  for (const auto& objects : {std::vector{BaseAnimator()}, {wrongPayload}, {Animal("stone"), BaseAnimator()}}) {
    SendNode("AN2", "faulty", objects);
    Step(3);
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    EXPECT_EQ(heard->Count(C_Native::Cb_OnSpawnSuccess), 0);
    EXPECT_EQ(Get("Content")->ChildCount(), 1);
  }
  SpawnPet();
  EXPECT_EQ(Playing(), "idle");
}

TEST_F(Spawning, APetWithoutAnAnimatorIsShownAllTheSame) {
  SendNode("AN2", "pet", {Animal()});
  Step(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("BaseAnimator")));
  EXPECT_TRUE(Named("Pet")->ActiveSelf());
  Choose("wave", {Once("wave")});
}

TEST_F(Spawning, AZooAnimalUsesAllOfItsSpawnDataAndPlaysMotionsWithoutAFacade) {
  AddResource("elephant.json", R"({"name": "Elephant", "components": [{"$type": "SummonedAnimalManager"}], "children": [
    {"name": "Model", "components": [{"$type": "Animator"}, {"$type": "OldAnimalAnimationController"}]},
    {"name": "AndyBlobShadow"}]})");
  const PackageObject elephant{"e.vop", "BaseAnimalVOPProperty", "BaseAnimal", R"({"basePrefab": "elephant"})"};
  SendNode("ANB", "zoo", {elephant, BaseAnimator(), SpawnData()});
  Step(3);
  EXPECT_EQ(heard->Last(C_Native::Cb_OnSpawnSuccess)[0].As<std::string>(), "zoo");

  Send(C_ARPlaneSpawn::Cb_OnPreviewSetting);
  // Unlike the pet, this animal takes the height as well: camera (0, 1.5, 0) plus (0.3, 0.5, 2).
  // Its scale is the data's 2, without the factor 0.8.
  EXPECT_THAT(Get("Elephant")->Position(), Near(Vec3(0.3f, 2, 2)));
  EXPECT_THAT(Get("Elephant")->LocalScale(), Near(Vec3(2)));
  EXPECT_FALSE(Named("AndyBlobShadow")->ActiveSelf());
  Send(C_ARPlaneSpawn::Cb_ARPlaneSpawn);
  EXPECT_TRUE(Named("AndyBlobShadow")->ActiveSelf());

  Choose("bow", {Once("bow", true)});
  EXPECT_EQ(Playing(), "bow");
}

TEST_F(Spawning, TheStickerMakerReusesItsCopies) {
  AddResource("stone.json", R"({"name": "Stone"})");
  const Ref<SceneObject> maker = Spawn(R"({"children": [{"name": "Stone 1"}], "components": [
    {"$type": "AnimalStickerMaker", "AnimalPrefab": "stone", "PlacedParent": ".", "DefaultScale": 3,
     "PoseList": [{"localPosition": [1, 0, 0]}, {"localEulerAngle": [0, 90, 0]}]}]})");
  maker->SendMessage("Start_PoseSetting");
  maker->SendMessage("Start_PoseSetting");
  // Two poses with one child already present need one new copy; the second run finds both and adds
  // none.
  ASSERT_EQ(maker->GetTransform()->ChildCount(), 2);
  EXPECT_THAT(Get("Stone 1")->Position(), Near(kRight));
  // A yaw of 90 degrees turns forward into +x, and the scale of 3 stretches it to (3, 0, 0).
  EXPECT_THAT(Get("Stone(Clone)")->TransformPoint(kForward), Near(Vec3(3, 0, 0)));
}

}  // namespace
}  // namespace quorva::animals
