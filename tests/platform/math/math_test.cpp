#include <gmock/gmock.h>

#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/math/geometry.h"
#include "tests/support/near.h"

namespace quorva {
namespace {

using test::Near;

TEST(Rotation, IsLeftHandedAndAppliesZThenXThenY) {
  EXPECT_THAT(Euler(0, 90, 0) * kForward, Near(kRight));
  EXPECT_THAT(Euler(90, 0, 0) * kForward, Near(-kUp));
  EXPECT_THAT(Euler(90, 90, 90) * kRight, Near(kRight));
  EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90);
}

TEST(Rotation, EulerAnglesReadBackInOneTurn) {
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

TEST(Scalar, KeepsThePlayersConventions) {
  EXPECT_EQ(Lerp(2, 4, 1.5f), 4);
  EXPECT_EQ(LerpAngle(350, 10, 0.5f), 360);
  EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
  EXPECT_THAT((std::array{RoundToInt(0.5f), RoundToInt(1.5f), RoundToInt(-2.5f), RoundToInt(NAN)}),
              testing::ElementsAre(0, 2, -2, 0));
  EXPECT_THAT(SlerpUnclamped(Quat(), Euler(0, 30, 0), 2), Near(Euler(0, 60, 0)));
}

TEST(Geometry, RaysMeetPlanesOnlyAhead) {
  const Plane floor(kUp, {0, -1, 0});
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
  EXPECT_FLOAT_EQ(Curve({{1, 1}, {0, 0}}).Evaluate(0.25f), 0.15625f);
}

TEST(Color, ParsesHexAndConvertsSpaces) {
  EXPECT_EQ(Color32::From(*Color::Parse("#FF8000")), (Color32{255, 128, 0, 255}));
  EXPECT_EQ(Color::Parse("#FF80zz"), std::nullopt);
  EXPECT_NEAR(SrgbToLinear(0.5f), 0.214f, 1e-3f);
  EXPECT_NEAR(LinearToSrgb(0.214f), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace quorva
