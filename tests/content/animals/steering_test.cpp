/*
 * Checks how the pet turns and walks towards its targets and how its head follows the camera.
 * Walking shows in a speed handed to the animation and in callbacks for its phases, looking in a
 * solver whose weight changes over the frames. Both run as tasks that can be asked to start twice,
 * so the change in one frame is measured: a doubled task would double it.
 */
#include "content/animals/ik/ik_controllers.h"
#include "content/animals/pet/animal_move_controller.h"
#include "platform/animation/ccd_solver.h"
#include "platform/animation/trailing_bones.h"
#include "tests/content/animals/pet_test.h"

namespace quorva::animals {
namespace {

using namespace testing;
using test::Near;

class Steering : public PetTest {
 protected:
  Steering() {
    // The camera is put in front of the pet before it spawns, so a yaw of 0 already faces it.
    camera->SetPosition({0, 1.5f, 2});
    SpawnPet();
  }

  Vec3 ToCamera(std::string_view from) { return Normalized(camera->Position() - Get(from)->Position()); }
  Ref<Transform> goal = SceneObject::Create("Goal")->GetTransform();
};

TEST_F(Steering, ThePathWaitsForItsTargetsAndARestartLeavesOneTask) {
  Pet()->Start_MoveToPath();
  Pet()->Start_MoveToPath();
  EXPECT_THAT(log.Warnings(), ElementsAre("Real Target is null", "MoveToPathStream is already running"));
  Step(2);
  Pet()->Stop_MoveToPath();
  Pet()->Start_MoveToPath();

  goal->SetPosition({0.3f, 9, 0});
  Pet()->Set_LookTarget(nullptr);
  Pet()->Set_MoveTarget(goal);
  Step(2);
  // Both targets are needed: with the look target gone, the move target alone gives no speed.
  EXPECT_EQ(Pet()->Get_AnimationMoveSpeed(), 0);

  Pet()->Set_LookTarget(camera);
  Step();
  // The speed grows by 0.5 a second and a frame is 1/30 s, so one task gives 1/60 and two would
  // give 1/30.
  EXPECT_NEAR(Pet()->Get_AnimationMoveSpeed(), 0.5f / 30, 1e-5f);
  EXPECT_TRUE(Pet()->Get_MoveStatus());
  EXPECT_THAT(Get("Pet")->Position(), Near(Vec3(0)));

  Named("Pet")->SetActive(false);
  EXPECT_FALSE(Pet()->Get_MoveStatus());
  EXPECT_THROW(Pet()->AddWayPoint({}), Error);
}

TEST_F(Steering, ThePathReportsEachPhase) {
  std::string calls;
  const auto mover = Get<AnimalMoveController>("Pet");
  mover->StartMoveToDestAct = [&] { calls += "start "; };
  mover->DestArriveAct = [&] { calls += "arrive "; };
  mover->ArriveLookTargetAct = [&](bool atGoal, float angle) { calls += fmt::format("{}:{:.0f} ", atGoal, angle); };
  Pet()->Set_MoveTarget(goal);
  Pet()->Start_MoveToPath();

  // The rows follow on from one another. An arrived pet stays at rest at 1.9 degrees and starts
  // again at 2.5; after that start 0.5 degrees is not yet an arrival, but 0.2 is. "true:30
  // false:30" comes from the two frames of a row: `atGoal` is true in the first one alone.
  const std::vector<std::tuple<float, float, std::string>> steps = {
      {0.02f, 0, ""},      {1, 0, "start "}, {0, 30, "true:30 false:30 "}, {0, 0.9f, "arrive "}, {0, 1.9f, ""},
      {0, 2.5f, "start "}, {0, 0.5f, ""},    {0, 0.2f, "arrive "},
  };
  for (const auto& [distance, yaw, expected] : steps) {
    goal->SetPosition({distance, 0, 0});
    Get("Pet")->SetEulerAngles({0, yaw, 0});
    Step(2);
    EXPECT_EQ(std::exchange(calls, ""), expected) << distance << " m, " << yaw << " degrees";
  }
}

TEST_F(Steering, ThePetLooksAtTheCameraWhileItIsInFront) {
  EXPECT_FALSE(Get<TailAnimator>("Model")->Enabled());
  camera->SetPosition({1, 1.5f, 2});
  StepSeconds(3);
  EXPECT_THAT(Get("Head")->Forward(), Near(ToCamera("Head"), 0.01f));
  EXPECT_THAT(Get("Head_Pos")->Parent()->LocalRotation(), Near(Quat()));

  camera->SetPosition({1, 1.5f, -2});
  StepSeconds(3);
  EXPECT_THAT(Get("Head")->Forward(), Near(kForward, 0.01f));
}

TEST_F(Steering, StoppingTheIkSnapsBackAndARestartLeavesOneTask) {
  StepSeconds(1);
  Pet()->Stop_IKSystem();
  // No frame runs before this check: the neck returns at once instead of fading out.
  EXPECT_THAT(Get("Neck_Axis")->LocalRotation(), Near(Quat()));
  const auto solver = Get<CcdSolver>("Look");
  EXPECT_FALSE(solver->Enabled());

  Pet()->Start_IKSystem();
  Pet()->Start_IKSystem();
  Step(2);
  solver->SetPositionWeight(0.5f);
  Step();
  // One task brings 0.5 to about 0.517; two would reach 0.533.
  EXPECT_NEAR(solver->PositionWeight(), 0.5f + 0.5f / 30, 1e-5f);

  solver->SetPositionWeight(1);
  Pet()->bUseAnimBone = true;
  Step();
  EXPECT_NEAR(solver->PositionWeight(), 0.9f, 1e-5f);
}

TEST_F(Steering, AModelWithoutATargetIsGivenTheCameraFromOutside) {
  const Ref<SceneObject> guide = Spawn(R"({"components": [{"$type": "ExternalIKController"}], "children": [
    {"components": [{"$type": "ModelIKController", "m_IKVirtualMgr": "Solver"}], "children": [
      {"name": "Solver", "components": [{"$type": "IKVirtualTargetManager"}, {"$type": "CcdSolver"}],
       "children": [{"name": "axis", "children": [{}]}]}]}]})");
  EXPECT_THAT(TakeErrors(), ElementsAre("IKVirtual Manager is null or Target is null"));

  guide->SendMessage("StartIK");
  StepSeconds(3);
  EXPECT_THAT(Get("axis")->Forward(), Near(ToCamera("axis"), 0.01f));
  guide->SendMessage("StopIK");
  EXPECT_THAT(Get("axis")->Forward(), Near(kForward));
}

}  // namespace
}  // namespace quorva::animals
