/*
 * Runs the bone solvers on a straight chain of Upper, Lower and Tip, 2 units long along z, and
 * checks where the bones end up. Each test passes its solver as JSON to the fixture, steps frames
 * and reads world positions or rotations.
 */
#include "platform/animation/ccd_solver.h"
#include "platform/animation/register_types.h"
#include "platform/animation/trailing_bones.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::test {
namespace {

class BoneSolverTest : public SceneTest {
 protected:
  // The solver's JSON goes in as the root's component; doubled braces are fmt's escape for single
  // ones. The goal at (1, 0.5, 1) is 1.5 from Upper, within the chain's reach of 2.
  Ref<SceneObject> SpawnArm(std::string_view solver) {
    RegisterAnimationTypes();
    return Spawn(fmt::format(R"({{"components": [{}], "children": [{{"name": "Goal", "position": [1, 0.5, 1]}},
      {{"name": "Upper", "children": [{{"name": "Lower", "position": [0, 0, 1],
                                       "children": [{{"name": "Tip", "position": [0, 0, 1]}}]}}]}}]}})",
                             solver));
  }
};

TEST_F(BoneSolverTest, CcdReachesItsTargetAndLetsGoWhenDisabled) {
  const auto arm = SpawnArm(R"({"$type": "CcdSolver", "target": "Goal", "maxIterations": 20,
    "bones": [{"transform": "Upper"}, {"transform": "Lower"}, {"transform": "Tip"}]})");
  Step();
  EXPECT_THAT(Get("Tip")->Position(), Near(Vec3(1, 0.5f, 1), 0.005f));
  arm->GetComponent<CcdSolver>()->SetEnabled(false);
  // No step lies between: disabling itself puts the bones back.
  EXPECT_THAT(Get("Tip")->Position(), Near(Vec3(0, 0, 2)));
}

TEST_F(BoneSolverTest, CcdWeightAndLimitDoNotPileUp) {
  const auto arm = SpawnArm(R"({"$type": "CcdSolver", "target": "Goal", "positionWeight": 0.5,
    "bones": [{"transform": "Lower", "maxAngle": 60}, {"transform": "Tip"}]})");
  Get("Goal")->SetPosition({9, 0, 1});
  Step(10);
  // The goal lies 90 degrees to the side of Lower. The limit cuts that to 60 and the weight halves
  // it to 30. After ten frames it is still 30, so each solve starts from the unsolved pose, not
  // from the last result.
  EXPECT_THAT(Get("Lower")->Rotation(), Near(Euler(0, 30, 0)));
  arm->GetComponent<CcdSolver>()->SetPositionWeight(0);
  Step();
  EXPECT_THAT(Get("Lower")->Rotation(), Near(Quat()));
}

TEST_F(BoneSolverTest, ATailLagsBehindATurnAndCatchesUp) {
  const auto arm = SpawnArm(R"({"$type": "TailAnimator", "bones": ["Upper", "Lower"]})");
  arm->GetTransform()->SetRotation(Euler(0, 90, 0));
  Step();
  EXPECT_THAT(Get("Upper")->Rotation(), Near(Euler(0, 50, 0)));
  EXPECT_LT(Get("Lower")->EulerAngles().y, 30);
  StepSeconds(2);
  // Once the tail has caught up with the 90 degree turn, the chain's 2 units point along x.
  EXPECT_THAT(Get("Tip")->Position(), Near(Vec3(2, 0, 0), 0.005f));
}

}  // namespace
}  // namespace quorva::test
