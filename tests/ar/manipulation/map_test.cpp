/*
 * Touch strokes drive one map manipulator at a time, and the tests check how far the map moves,
 * turns or scales, or how high its model rises. Use() builds the manipulator apart from the map,
 * hands it the map through Setup() and selects it.
 */
#include "ar/manipulation/map_manipulators.h"
#include "tests/support/manipulation/manipulation_test.h"

namespace quorva::ar {
namespace {

using namespace test;

class Map : public ManipulationTest {
 protected:
  /// Binds a manipulator of that class and those fields to the map, and selects it.
  void Use(std::string_view component) {
    const auto manipulator =
        Spawn(fmt::format(R"({{"components": [{{{}}}]}})", component))->GetComponent<ManipulatorForARMap>();
    // The check is true while the target is still missing, so it turns false once Setup() has run.
    EXPECT_TRUE(manipulator->CheckTargetTransform());
    manipulator->Setup(map->Owner());
    EXPECT_FALSE(manipulator->CheckTargetTransform());
    manipulator->Select();
  }

  Ref<Transform> map = Place(R"({"children": [{"name": "Model", "position": [0.2, 0, 0.3]}]})");
};

TEST_F(Map, MovesNoFartherThanItsLimitInOneDrag) {
  Use(R"("$type": "TranslationManipulatorForARMap", "spawnType": "PLANE", "IsCanMovement": true,
         "MaxTranslationDistance": 0.2)");
  Stroke(OnScreen(kHome), FingerFor(kHome + kRight * 0.4f));
  Release();
  EXPECT_THAT(map->Position(), Near(kHome + kRight * 0.2f, 0.005f));
  EXPECT_EQ(map->Parent(), MainAnchor());
  EXPECT_TRUE(log.Contains("Transtion HoveringPosition: (0.4, 0.0, 1.5),PlacementPosition : (0.4, 0.0, 1.5)"));
}

TEST_F(Map, TurnsOnlyWhileSelected) {
  Use(R"("$type": "RotateManipulatorForARMap")");
  Stroke(kEmptyFloor, kEmptyFloor + Vec2(400, 0));
  ManipulationSystemCustom::Instance()->Deselect();
  Hold({{0, kEmptyFloor}});
  Release();
  // Both strokes together would give -112.5 degrees. The expected -56.25 is the first alone: 1.125
  // inches past the slop at 50 degrees an inch.
  Stroke(kEmptyFloor, kEmptyFloor + Vec2(400, 0));
  EXPECT_THAT(map->Rotation(), Near(Euler(0, -56.25f, 0)));
}

TEST_F(Map, ScalesBetweenItsLimitsAndNeverThroughZero) {
  Use(R"("$type": "ScaleManipulatorForARMap")");
  Spread(100, 600);
  Release();
  EXPECT_NEAR(map->LocalScale().x, 3, 1e-3f);
  Spread(640, 10);
  EXPECT_GT(map->LocalScale().x, 0);
  EXPECT_LT(map->LocalScale().x, 0.1f);
  Release();
  EXPECT_NEAR(map->LocalScale().x, 0.1f, 1e-3f);
}

TEST_F(Map, RaisesItsModelAndSettlesWithinItsRange) {
  Use(R"("$type": "ElevationManipulatorForARMap", "maxPos": 0.2)");
  const Ref<Transform> model = Get("Model");
  Stroke({360, 200}, {360, 600});
  Release();
  // That is about 0.165, below the limit of 0.2. The model's starting offset in x and z is gone,
  // as the expected position has height only.
  EXPECT_THAT(model->LocalPosition(), Near(kUp * (1.125f * 0.1875f * std::cos(38.66f * kDegToRad))));

  DragAndHold({360, 100}, {360, 1200}, 3);
  // Under the finger the model may stand above its limit, here at about 0.273, and the release
  // brings it down to 0.2.
  EXPECT_NEAR(model->LocalPosition().y, Lerp(0.3f, 0.2f, 8 / 30.0f), 1e-4f);
  Release();
  EXPECT_NEAR(model->LocalPosition().y, 0.2f, 1e-3f);
  Stroke({360, 1200}, {360, 100});
  Release();
  EXPECT_NEAR(model->LocalPosition().y, 0, 1e-3f);
}

}  // namespace
}  // namespace quorva::ar
