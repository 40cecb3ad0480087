/*
 * A placement search is run for a point on the screen, and the tests compare where the object
 * would hover, where it would land and which ground height results. Within a test the searches
 * share one query. AimAt() sets just its screen point, so a ground height or a mode set earlier
 * still holds for the next search.
 */
#include "ar/manipulation/placement.h"

#include "tests/support/manipulation/manipulation_test.h"

namespace quorva::ar::TransformationUtility_QuorvaAR {
namespace {

using namespace test;

class Placement : public ManipulationTest {
 protected:
  /// With the search's aim at that point of the room.
  ARPlacement AimAt(Vec3 point) {
    query.screenPos = FingerFor(point);
    return GetBestPlacementPosition(query);
  }

  /// Lets the phone find walls too.
  void LookAtTheWall(float pitch) {
    StartCamera(R"({"PlaneFindingMode": "HorizontalAndVertical"})");
    ChangePhone(fmt::format(R"({{"camera": {{"rotation": [{}, 0, 0]}}, "room": {{"furnished": false}}}})", pitch));
    StepSeconds(3);
  }

  PlacementQuery query{.currentAnchorPosition = kHome, .screenPos = {}, .flags = HitFlags::PlaneWithinPolygon};
};

TEST_F(Placement, AHigherPlaneIsHoveredOverAndBecomesTheGround) {
  query.groundingPlaneHeight = -0.5f;
  const ARPlacement placement = AimAt(kHome);
  EXPECT_THAT(placement.PlacementPosition.value(), Near(kHome, 1e-3f));
  // The hover is about 0.026 above the plane: 0.03 scaled by 38.66 / 45.
  EXPECT_THAT(placement.HoveringPosition.value(), Near(kHome + kUp * (0.03f * 38.66f / 45), 1e-3f));
  EXPECT_NEAR(placement.UpdatedGroundingPlaneHeight, 0, 1e-4f);
}

TEST_F(Placement, OffAHigherGroundTheObjectKeepsItsLevelAndLandsOnWhatIsBelow) {
  query.groundingPlaneHeight = 0.3f;
  const ARPlacement placement = AimAt({0.1f, 0.3f, 1.2f});
  EXPECT_THAT(placement.HoveringPosition.value(), Near(Vec3(0.1f, 0.3f, 1.2f), 1e-3f));
  // The landing point is straight below the hovering one, not where the line of sight goes on to
  // meet the floor.
  EXPECT_THAT(placement.PlacementPosition.value(), Near(Vec3(0.1f, 0, 1.2f), 1e-3f));
  EXPECT_EQ(placement.UpdatedGroundingPlaneHeight, 0.3f);

  const ARPlacement beyondTheFloor = AimAt({0, 0.3f, 8});
  EXPECT_TRUE(beyondTheFloor.HoveringPosition && !beyondTheFloor.PlacementPosition);
}

TEST_F(Placement, LookingUpLandsOnAWallIfTheModeAllowsButNeverOnTheFloor) {
  LookAtTheWall(-5);
  const Vec3 onWall(0, 1.4f, 3.4f);
  const ARPlacement refused = AimAt(onWall);
  EXPECT_TRUE(log.Contains("###>>>###>>> Plane type not allowed."));
  EXPECT_FALSE(refused.PlacementPosition);
  EXPECT_THAT(refused.HoveringPosition.value(), Near(Vec3(0, 0, 3.4f), 1e-3f));

  for (const TranslationMode mode : {TranslationMode::Vertical, TranslationMode::Any}) {
    query.translationMode = mode;
    EXPECT_THAT(AimAt(onWall).PlacementPosition.value(), Near(onWall, 1e-3f));
  }
  // The mode is still Any from the loop, so the floor is refused for the upward view and not for
  // the kind of plane.
  EXPECT_EQ(AimAt({0, 0, 2.8f}).outcome, PlacementOutcome::LookingUp);
}

}  // namespace
}  // namespace quorva::ar::TransformationUtility_QuorvaAR
