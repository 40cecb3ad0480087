/*
 * Checks the math library against values worked out beforehand, from rotations and steering to
 * curves, random points and colours. The cases settle conventions that callers can rely on, such
 * as handedness, rotation order, rounding and clamping, and they pin finite results for zero
 * vectors and NaN.
 */
#include <gmock/gmock.h>

#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/math/geometry.h"
#include "platform/math/random_point.h"
#include "platform/math/steering.h"
#include "tests/support/near.h"

namespace quorva {
namespace {

using test::Near;

TEST(Rotation, IsLeftHandedAndAppliesZThenXThenY) {
  EXPECT_THAT(Euler(0, 90, 0) * kForward, Near(kRight));
  EXPECT_THAT(Euler(90, 0, 0) * kForward, Near(-kUp));
  // Right goes to up about Z, to forward about X and back to right about Y; the order X, Y, Z
  // would end at -kForward.
  EXPECT_THAT(Euler(90, 90, 90) * kRight, Near(kRight));
  EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90);
}

TEST(Rotation, EulerAnglesReadBackInOneTurn) {
  // At a pitch of 90 yaw and roll share an axis, so roll reads as 0 and yaw as 50 - 20 = 30; at
  // -90 yaw is 50 + 20 = 70. A pitch of 120 reads as 60 with the other two at 180.
  const std::pair<Vec3, Vec3> cases[] = {
      {{10, 20, 30}, {10, 20, 30}},  {{-10, -20, 390}, {350, 340, 30}}, {{90, 50, 20}, {90, 30, 0}},
      {{-90, 50, 20}, {270, 70, 0}}, {{0, 360, 0}, {0, 0, 0}},          {{120, 0, 0}, {60, 180, 180}},
  };
  for (const auto& [given, read] : cases) EXPECT_THAT(EulerAngles(Euler(given)), Near(read, 0.01f));
}

TEST(Rotation, LookRotationIsFiniteForDegenerateInput) {
  EXPECT_THAT(LookRotation({1, 0, 1}), Near(Euler(0, 45, 0)));
  EXPECT_THAT(LookRotation(Vec3(0)), Near(Quat()));
  EXPECT_THAT(LookRotation(kUp) * kForward, Near(kUp));
  EXPECT_THAT(LookRotation(-kForward, Vec3(0)) * kForward, Near(-kForward));
  EXPECT_THAT(LookRotation(Vec3(NAN)), Near(Quat()));
}

TEST(Steering, TurnsByAtMostItsStepAndGoesNoFurtherThanTheDirectionsTip) {
  EXPECT_THAT(TurnToward(Quat(), kRight, 30), Near(Euler(0, 30, 0)));
  EXPECT_THAT(TurnToward(Quat(), kRight, 120), Near(Euler(0, 90, 0)));
  EXPECT_THAT(TurnToward(Euler(0, 40, 0), Vec3(0), 30), Near(Euler(0, 40, 0)));
  EXPECT_THAT(StepAlong({1, 0, 0}, kForward, 0.25f), Near(Vec3(1, 0, 0.25f)));
  // The step of 3 is cut to the direction's length of 1; the next direction is 2 long, so 1.5
  // fits.
  EXPECT_THAT(StepAlong({1, 0, 0}, kForward, 3), Near(Vec3(1, 0, 1)));
  EXPECT_THAT(StepAlong({1, 0, 0}, 2.0f * kForward, 1.5f), Near(Vec3(1, 0, 1.5f)));
}

TEST(Scalar, KeepsThePlayersConventions) {
  EXPECT_EQ(Lerp(2, 4, 1.5f), 4);
  // The short way from 350 to 10 is 20 degrees up, and half of it gives 360, not wrapped to 0.
  EXPECT_EQ(LerpAngle(350, 10, 0.5f), 360);
  EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
  // Halves round to the even neighbour, and NaN gives 0.
  EXPECT_THAT((std::array{RoundToInt(0.5f), RoundToInt(1.5f), RoundToInt(-2.5f), RoundToInt(NAN)}),
              testing::ElementsAre(0, 2, -2, 0));
  EXPECT_THAT(SlerpUnclamped(Quat(), Euler(0, 30, 0), 2), Near(Euler(0, 60, 0)));
}

TEST(Geometry, RaysMeetPlanesOnlyAhead) {
  const Plane floor(kUp, {0, -1, 0});
  // The ray's direction is 5 long, but the answer is the distance from y = 1 down to y = -1.
  EXPECT_EQ(floor.Raycast({{0, 1, 0}, {0, -5, 0}}), 2);
  EXPECT_EQ(floor.Raycast({{0, 1, 0}, kUp}), std::nullopt);
  EXPECT_EQ(floor.Raycast({{0, 1, 0}, kRight}), std::nullopt);

  const Pose pose{{1, 2, 3}, Euler(10, 20, 30)};
  EXPECT_THAT(pose.Inverse() * TransformPoint(pose.ToMatrix(), kRight), Near(kRight));
}

TEST(Curve, FollowsTangentsAndHoldsItsEnds) {
  const Curve line = Curve::Linear(1, 10, 3, 20);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
  EXPECT_EQ(line.Evaluate(9), 20);
  EXPECT_EQ(line.Evaluate(NAN), 10);
  // The keys are given out of order and have flat tangents, so the value is 3t^2 - 2t^3, which is
  // 0.1875 - 0.03125 at t = 0.25.
  EXPECT_FLOAT_EQ(Curve({{1, 1}, {0, 0}}).Evaluate(0.25f), 0.15625f);
}

TEST(RandomPoint, SpreadsEvenlyOverItsRegionAndRepeatsForASeed) {
  constexpr int kCount = 20000;
  // Half the radius holds 0.5^2 of a disc and 0.5^3 of a ball. Above y = 0.5 lie (pi/3 -
  // sqrt(3)/4) / pi = 0.1955 of the disc, 5/32 of the ball and a quarter of the sphere's surface,
  // where area grows evenly with height.
  const struct {
    const char* region;
    std::function<Vec3(RandomSource&)> draw;
    float shortest;
    float innerShare;  ///< Of the points within half the radius.
    float upperShare;  ///< Of the points above y = 0.5: the share of the region's area or volume there.
  } cases[] = {
      {"in a circle", [](RandomSource& source) { return Vec3(RandomInsideUnitCircle(source), 0); }, 0, 0.25f, 0.1955f},
      {"in a sphere", [](RandomSource& source) { return RandomInsideUnitSphere(source); }, 0, 0.125f, 5 / 32.0f},
      {"on a sphere", [](RandomSource& source) { return RandomOnUnitSphere(source); }, 1, 0, 0.25f},
  };
  for (const auto& [region, draw, shortest, innerShare, upperShare] : cases) {
    SCOPED_TRACE(region);
    // Both sources start from the same seed and are drawn from once a round, so they stay in step.
    // With 20000 points a share's standard error is below 0.004, so 0.01 leaves room for chance.
    RandomSource source(7), again(7);
    Vec3 sum(0);
    int inner = 0, above = 0;
    for (int i = 0; i < kCount; ++i) {
      const Vec3 point = draw(source);
      ASSERT_EQ(point, draw(again));
      ASSERT_GE(Length(point), shortest - 1e-5f);
      ASSERT_LE(Length(point), 1 + 1e-5f);
      sum += point;
      inner += Length(point) < 0.5f;
      above += point.y > 0.5f;
    }
    EXPECT_THAT(sum / float(kCount), Near(Vec3(0), 0.02f));
    EXPECT_NEAR(float(inner) / kCount, innerShare, 0.01f);
    EXPECT_NEAR(float(above) / kCount, upperShare, 0.01f);
  }
}

TEST(Color, ParsesHexAndConvertsSpaces) {
  // Without alpha digits the colour is opaque; below, one bad digit refuses the whole text.
  EXPECT_EQ(Color32::From(*Color::Parse("#FF8000")), (Color32{255, 128, 0, 255}));
  EXPECT_EQ(Color::Parse("#FF80zz"), std::nullopt);
  EXPECT_NEAR(SrgbToLinear(0.5f), 0.214f, 1e-3f);
  EXPECT_NEAR(LinearToSrgb(0.214f), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace quorva
