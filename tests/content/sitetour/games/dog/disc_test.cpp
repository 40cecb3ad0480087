#include "content/sitetour/games/dog/disc_move_controller.h"
#include "content/sitetour/games/dog/disc_path_controller.h"
#include "platform/base/random.h"
#include "tests/content/sitetour/games/dog/dog_test.h"
#include "tests/support/near.h"

namespace quorva::games {
namespace {

using testing::SizeIs;

class DiscFlight : public DogTest {
 protected:
  DiscFlight() {
    disc = Spawn(R"({"name": "Flyer", "position": [0, 1, 0], "components": [
        {"$type": "DiscMoveController", "g": 3, "maxRotSpeed": 10}], "children": [{"name": "Spin"}]})")
               ->GetComponent<DiscMoveController>();
  }

  Vec3 At() { return disc->GetTransform()->Position(); }

  Ref<DiscMoveController> disc;
};

TEST_F(DiscFlight, FliesTheBentPathGivenToSetMovePathInItsTimeAndStaysWhereItEnds) {
  const Vec3 dest(0, 0.5f, 3);
  disc->SetMovePath(dest, 1);
  disc->StartMoveStream({5, 5, 5}, 9);  // Its own arguments count for nothing.
  Step(15);
  const Vec3 half = At();
  EXPECT_GT(std::abs(half.x), 0.05f);  // Bent to one side.
  EXPECT_GT(half.y, 1.0f);             // Thrown upward, against the gravity.
  EXPECT_TRUE(disc->IsMoving());
  EXPECT_NE(Get("Spin")->LocalEulerAngles().z, 0);
  Step(16);  // Its second, and a frame more.
  EXPECT_FALSE(disc->IsMoving());
  const Vec3 landed = At();
  EXPECT_THAT(landed, test::Near(dest, 0.15f));  // Within the last frame's step, not snapped onto it.
  Step(10);
  EXPECT_EQ(At(), landed);
}

// Two flights of a second under g = 2 with a bend of 1, worked out by hand. The way to the destination, as a unit
// vector in three dimensions, is turned a quarter about the vertical (+90 degrees, to the right, for a right turn)
// and added to the midpoint; over the ground the disc follows the quadratic curve through it at u = easeOutCubic(p),
// and its height is y0 + vy t - g t^2 / 2 with vy = dh / T + g T / 2. Rising 3 m over 4 m, the way is (0, 0.6, 0.8):
// its quarter turn to the left is (-0.8, 0.6, 0), so the bend over the ground is 0.8 where a level flight's is 1.
// Halfway, p = 0.5 and u = 0.875: the disc leans by (easeOutExpo(0.5) - 0.5) x 40 = 18.75 degrees into the bend, and
// after 15 frames at 30 a second its body has spun 10 x (0.2063 + 0.3700 + 0.5 + 0.6031 + 0.6850) + 10 x 7 degrees.
TEST_F(DiscFlight, TwoFlightsWorkedOutByHand) {
  const struct {
    const char* flight;
    std::uint64_t seed;  ///< Its first draw, the side, is 1 (right) for seed 1 and 0 (left) for seed 2.
    Vec3 start, dest;
    std::vector<Vec3> points;  ///< At p = 0, 0.25, 0.5, 0.75 and 1.
    Quat halfway;              ///< Looking at the destination, and leaning into the bend.
  } kFlights[] = {
      {"level, to the right",
       1,
       {0, 1, 0},
       {0, 1, 4},
       {{0, 1, 0},
        {0.48779297f, 1.1875f, 2.3125f},
        {0.21875f, 1.25f, 3.5f},
        {0.03076172f, 1.1875f, 3.9375f},
        {0, 1, 4}},
       Euler(0, 0, 18.75f)},
      {"rising, to the left",
       2,
       {0, 0, 0},
       {0, 3, 4},
       {{0, 0, 0},
        {-0.39023438f, 0.9375f, 2.3125f},
        {-0.175f, 1.75f, 3.5f},
        {-0.02460938f, 2.4375f, 3.9375f},
        {0, 3, 4}},
       Euler(-36.869898f, 0, -18.75f)},
  };
  disc->g = 2;
  disc->minCurveFactor = disc->maxCurveFactor = 1;
  for (const auto& [flight, seed, start, dest, points, halfway] : kFlights) {
    SCOPED_TRACE(flight);
    disc->GetTransform()->SetPosition(start);
    Get("Spin")->SetLocalRotation(Quat());
    Random::Seed(seed);
    disc->SetMovePath(dest, 1);
    disc->StartMoveStream(dest, 1);
    const std::vector<Vec3> path = disc->GetMovePath(4);
    ASSERT_EQ(path.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_THAT(path[i], test::Near(points[i], 1e-5f)) << i;

    Step(15);
    EXPECT_THAT(At(), test::Near(points[2], 1e-4f));
    EXPECT_THAT(disc->GetTransform()->Rotation(), test::Near(halfway, 0.01f));
    EXPECT_THAT(Get("Spin")->LocalRotation(), test::Near(Euler(0, 0, 93.645f), 0.01f));
    Step(16);
    EXPECT_FALSE(disc->IsMoving());
  }
}

TEST_F(DiscFlight, WithoutGravityTheHeightChangesLinearly) {
  disc->g = 0;
  disc->SetMovePath({2, 0, 2}, 1);
  disc->StartMoveStream({}, 1);
  for (const float share : {0.2f, 0.5f, 0.8f}) {
    const std::vector<Vec3> points = disc->GetMovePath(10);
    EXPECT_NEAR(points[static_cast<int>(share * 10)].y, 1 - share, 1e-5f);
  }
}

TEST_F(DiscFlight, PausingFreezesFlightAndSpin) {
  disc->SetMovePath({0, 1, 2}, 1);
  disc->StartMoveStream({}, 1);
  Step(6);
  SetPaused(true);
  const Vec3 frozen = At();
  const Quat spin = Get("Spin")->LocalRotation();
  Step(30);
  EXPECT_EQ(At(), frozen);
  EXPECT_EQ(Get("Spin")->LocalRotation(), spin);
  SetPaused(false);
  Step(23);
  EXPECT_TRUE(disc->IsMoving());  // Only 29 unpaused frames so far.
  Step(2);
  EXPECT_FALSE(disc->IsMoving());
  EXPECT_THAT(At(), test::Near(Vec3(0, 1, 2), 0.1f));
}

TEST_F(DiscFlight, APathFromTheDiscRestartsAFlightFromWhereItIs) {
  disc->SetMovePath({0, 1, 4}, 1);
  disc->StartMoveStream({}, 1);
  Step(15);
  const Vec3 there = At();
  const std::vector<Vec3> points = disc->GetMovePath(8);
  ASSERT_THAT(points, SizeIs(9));
  EXPECT_THAT(points.front(), test::Near(there, 1e-5f));
  EXPECT_THAT(points.back(), test::Near(Vec3(0, 1, 4), 1e-4f));
  Step(29);
  EXPECT_TRUE(disc->IsMoving());  // A full second again from the restart.
  Step(2);
  EXPECT_FALSE(disc->IsMoving());
}

TEST_F(DiscFlight, ALandingTestThrowsItsDiscAtItsTarget) {
  Spawn(R"({"name": "Range", "children": [
      {"name": "Thrown", "components": [{"$type": "DiscMoveController"}], "children": [{"name": "Body"}]},
      {"name": "Target", "position": [1, 0, 1]},
      {"name": "Try", "components": [{"$type": "LandingTest", "moveController": "Thrown", "targetDest": "Target",
                                      "endTime": 0.5}]}]})");
  Named("Try")->SendMessage("StartMove");
  Step(15);
  EXPECT_THAT(Get("Thrown")->Position(), test::Near(Vec3(1, 0, 1), 0.05f));
}

TEST_F(DiscFlight, ThePreviewRedrawsThePathWhileRunningHoldsWhilePausedAndEmptiesWhenStopped) {
  path->discController = disc;
  disc->SetMovePath({0, 0, 3}, 1);
  path->StartRender();
  const Ref<LineRenderer> line = Get<LineRenderer>("Path");
  Step(4);
  ASSERT_EQ(line->PositionCount(), 5);
  EXPECT_THAT(line->GetPosition(4), test::Near(Vec3(0, 0, 3), 1e-4f));
  SetPaused(true);
  Step(4);  // A redraw that was already waiting still comes.
  disc->SetMovePath({0, 0, 6}, 1);
  Step(10);
  EXPECT_THAT(line->GetPosition(4), test::Near(Vec3(0, 0, 3), 1e-4f));
  SetPaused(false);
  Step(4);
  EXPECT_THAT(line->GetPosition(4), test::Near(Vec3(0, 0, 6), 1e-4f));
  path->StopRender();
  EXPECT_EQ(line->PositionCount(), 0);
  Step(10);
  EXPECT_EQ(line->PositionCount(), 0);
}

}  // namespace
}  // namespace quorva::games
