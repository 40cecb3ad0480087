/*
 * Puts a pet with a manipulation rig on a test scene and moves it with simulated fingers. The
 * fixture spawns the manager first, then the pet, and has the rig created by a message; after
 * that, a finger on the pet carries it, one on the empty floor turns it and two scale it. Strokes
 * leave the finger down until Release, so a test can look at the state in the middle of a gesture
 * as well as after it.
 */
#include "ar/manipulation/translation_manipulators.h"
#include "content/animals/manipulation/animal_mode_managers.h"
#include "content/animals/pet/animal_manager.h"
#include "content/animals/register_types.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "platform/render/camera.h"
#include "tests/support/manipulation/manipulation_test.h"

namespace quorva::animals {
namespace {

using enum ar::EManipulatorType;
using enum core::C_ARPlaneSpawn;
using namespace test;

constexpr Vec3 kAside(-0.3f, 0, 1.8f);

class PetRig : public ManipulationTest {
 protected:
  PetRig() {
    RegisterTypes();
    Spawn(R"({"components": [
        {"$type": "QuorvaAR_ManipulatorManager_Animal", "manipulation_Prefab": "ar/pet_manipulation_rig"}]})");
    // Has to be there before the pet is placed, as the pet's Animator names it as its controller.
    AddResource("states.json", R"({"$type": "AnimatorController", "states": [{"name": "Idle"}],
        "parameters": [{"name": "State", "type": "Int"}, {"name": "Speed"}, {"name": "AnimationSpeed"}]})");
    pet = Place(R"({"name": "Pet", "components": [{"$type": "AnimalManager"}, {"$type": "SummonedAnimalManager"}],
        "children": [{"name": "Model", "components": [
            {"$type": "Animator", "controller": "states"}, {"$type": "AnimalAnimationController"},
            {"$type": "SphereCollider", "radius": 0.2}]}]})");
    // This pet has no IK controller, and the one error about it is expected. Taking it here also
    // clears the log, so later counts of errors start from zero.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("IK Controller is null")));
    Get<AnimalManager>("Pet")->SetAnimalAnimator(Get<Animator>("Model"));
    Get<IInteractionAnimal>("Pet")->SetAnimalAnimator(Get<Animator>("Model"));
    Bus::ImmediateSendEventMessage(Req_ManipulatorCreate, pet->Owner());
    // The rig hangs below the pet and exists only after the create message, hence the order of
    // these two lines.
    modes = pet->GetComponentInChildren<QuorvaARManipulationManagerForMiniAnimal>();
  }

  EAnimalAnimation Motion() { return EAnimalAnimation(Get<AnimalManager>("Pet")->Get_AnimalAnimation()); }
  bool IsMarked() { return Named("SelectionEffect")->ActiveSelf(); }

  Ref<Transform> pet;
  Ref<ar::ManipulationModeManager> modes;
};

TEST_F(PetRig, APetIsCarriedTurnedAndScaled) {
  Stroke(OnScreen(kHome), FingerFor(kAside));
  EXPECT_EQ(Motion(), EAnimalAnimation::Move_Control);
  EXPECT_TRUE(IsMarked());
  Release();
  EXPECT_EQ(Motion(), EAnimalAnimation::Idle);
  EXPECT_FALSE(IsMarked());
  EXPECT_EQ(pet->Parent(), MainAnchor());
  EXPECT_THAT(pet->Position(), Near(kAside, 0.005f));

  Stroke(kEmptyFloor, kEmptyFloor + Vec2(400, 0));
  Release();
  // 400 pixels to the right turn the pet by -56.25 degrees, or 0.140625 degrees per pixel.
  EXPECT_THAT(pet->Rotation(), Near(Euler(0, -56.25f, 0), 0.1f));

  // The larger limit comes first. Spreading the fingers from 100 to 500 asks for five times the
  // size, so the scale stops at 1.5.
  Bus::ImmediateSendEventMessage(Req_SetManipulatorScale, 1.5f, 0.5f);
  Spread(100, 500);
  Release();
  EXPECT_NEAR(pet->LocalScale().x, 1.5f, 1e-3f);
}

TEST_F(PetRig, ALockedTranslationTurnsThePetAndALockedScaleStopsTheTurning) {
  Bus::ImmediateSendEventMessage(Req_ManipulatorLock, true, T, S);
  Stroke(OnScreen(kHome), FingerFor(kAside));
  // With translation locked, a stroke that begins on the pet falls through to turning, so the pet
  // neither walks nor leaves its place.
  EXPECT_EQ(modes->CurrentManipulatorType(), R);
  EXPECT_EQ(Motion(), EAnimalAnimation::Idle);
  EXPECT_THAT(pet->Position(), Near(kHome));
  // The first finger stays where the stroke ended, so the second finger is the only change. It
  // asks for scaling, which is locked, and the turning stops too.
  Hold({{0, FingerFor(kAside)}, {1, kEmptyFloor}});
  EXPECT_FALSE(modes->CurrentManipulator()->Enabled());
}

TEST_F(PetRig, WithoutAPlaneThePetSlidesUnderTheFingerDownToTheHostsBar) {
  modes->Set_ManipulatorType(ar::ESpawnerType::NOPLANE);
  core::ResizingUIForNotch::SetNativeBottomUIpx(255);
  pet->SetParent(Camera::Main()->GetTransform());
  // Relative to the camera, so it has to follow SetParent. The pet is then straight ahead, where
  // the first stroke starts.
  pet->SetLocalPosition(kForward * 2.0f);

  Stroke({360, 640}, {500, 800});
  EXPECT_FALSE(IsMarked());
  Release();
  EXPECT_THAT(OnScreen(pet->Position()), Near(Vec2(500, 800), 0.5f));
  Stroke({500, 800}, {500, 100});
  // The finger goes on down to 100, but the pet stops at 310, which is 55 above the top of the 255
  // pixel bar.
  EXPECT_THAT(OnScreen(pet->Position()), Near(Vec2(500, 310), 0.5f));
}

TEST_F(PetRig, ThePlainerManagerChoosesOnlyOnThePress) {
  Bus::ImmediateSendEventMessage(Req_ManipulatorDestroy);
  Bus::ImmediateSendEventMessage(Req_SetManipulatorScale, 1.5f, 0.5f);
  // No manipulator is left to take the limits, which is logged as one error.
  EXPECT_EQ(TakeErrors().size(), 1u);

  modes = Spawn(R"({"components": [
      {"$type": "QuorvaARManipulationManager_Old", "ManipulationList": [
          {"Type": "T", "manipulator": ".:TranslationManipulatorForQuorvaAR_Old"},
          {"Type": "S", "manipulator": ".:ScaleManipulatorForQuorvaAR_Old"}]},
      {"$type": "TranslationManipulatorForQuorvaAR_Old"}, {"$type": "ScaleManipulatorForQuorvaAR_Old"}]})")
              ->GetComponent<ar::ManipulationModeManager>();
  modes->Set_ManipulatorTarget(pet->Owner());
  Hold({{0, OnScreen(kHome)}});
  Hold({{0, OnScreen(kHome)}, {1, kEmptyFloor}});
  // The list does hold a manipulator for S, but the second finger joined after the press, so the
  // choice made with the first one stands.
  EXPECT_EQ(modes->CurrentManipulatorType(), T);
  EXPECT_FALSE(ar::ManipulationSystemCustom::Instance()->SelectedObject());
}

}  // namespace
}  // namespace quorva::animals
