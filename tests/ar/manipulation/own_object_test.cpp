/*
 * Taps, drags, pinches and twists are played to a toy that carries its own manipulators, and the
 * tests check its selection and its transforms. Make() gives the toy a selection manipulator, the
 * manipulator under test, a collider and a shadow. The tests of turning, scaling and moving tap
 * the toy first to select it.
 */
#include "ar/manipulation/own_translation_manipulator.h"
#include "tests/support/manipulation/manipulation_test.h"

namespace quorva::ar {
namespace {

using namespace test;

/// The manipulators that act on the object that they sit on.
class OwnObject : public ManipulationTest {
 protected:
  // The argument is a whole JSON object with its braces, and the shadow refers to the toy by name.
  void Make(std::string_view component) {
    toy = Place(fmt::format(R"({{"name": "Toy", "components": [{{"$type": "SelectionManipulatorCustom"}}, {}],
        "children": [{{"components": [{{"$type": "SphereCollider", "radius": 0.2}}]}},
                     {{"name": "Shadow", "components": [{{"$type": "FakeShadow", "followTransform": "Toy"}}]}}]}})",
                            component));
  }
  bool IsSelected() { return ManipulationSystemCustom::Instance()->SelectedObject() == toy->Owner(); }

  Ref<Transform> toy;
};

TEST_F(OwnObject, ATapSelectsItAndATapOffThePlanesDeselectsIt) {
  Make(R"({"$type": "RotationManipulatorCustom"})");
  // Twelve steps in place last too long for a tap, so nothing is selected.
  Drag(OnScreen(kHome), OnScreen(kHome), 12);
  Step();
  EXPECT_FALSE(IsSelected());
  Tap(OnScreen(kHome));
  EXPECT_TRUE(IsSelected());
  Tap(kEmptyFloor);
  EXPECT_TRUE(IsSelected());
  Tap({360, 1240});
  EXPECT_FALSE(IsSelected());
}

TEST_F(OwnObject, TurnsUnderATwistOrADragBesideIt) {
  Make(R"({"$type": "RotationManipulatorCustom"})");
  Tap(OnScreen(kHome));
  Stroke(OnScreen(kHome), kEmptyFloor);
  Release();
  EXPECT_THAT(toy->Rotation(), Near(Quat()));
  Stroke(kEmptyFloor, kEmptyFloor + Vec2(400, 0));
  Release();
  EXPECT_THAT(toy->Rotation(), Near(Euler(0, -112.5f, 0)));
  // The twist goes in five steps of 10 degrees and starts at the first, so 40 are left. At 2.5
  // degrees of yaw for each, the toy turns back by 100, from -112.5 to -12.5.
  PinchAndTwist({360, 400}, {100, 0}, 1, -50, 5);
  EXPECT_THAT(toy->Rotation(), Near(Euler(0, -112.5f + 2.5f * 40, 0), 0.1f));
}

TEST_F(OwnObject, ScalesTheTransformThatItNames) {
  Make(R"({"$type": "ScaleManipulatorCustom", "targetTransform": "Shadow"})");
  Tap(OnScreen(kHome));
  Spread(500, 200);
  Release();
  EXPECT_NEAR(Get("Shadow")->LocalScale().x, 0.3f, 1e-3f);
  EXPECT_EQ(toy->LocalScale(), Vec3(1));
}

TEST_F(OwnObject, MovesOnceInitialisedAndReplacesItsAnchor) {
  Make(R"({"$type": "TranslationManipulatorCustom"})");
  const Vec3 aside = kHome + kRight * 0.3f;
  Tap(OnScreen(kHome));
  // Before Init() the same stroke leaves the toy where it is.
  Stroke(OnScreen(kHome), FingerFor(aside));
  Release();
  EXPECT_THAT(toy->Position(), Near(kHome));

  AddResource("marker.json", R"({"name": "Marker"})");
  toy->GetComponent<TranslationManipulatorCustom>()->Init(Resources::Require<Template>("marker"),
                                                          Material::Create("Unlit"));
  const Ref<Transform> firstAnchor = toy->Parent();
  Stroke(OnScreen(kHome), FingerFor(aside));
  EXPECT_TRUE(Named("Marker(Clone)")->ActiveSelf());
  Release();
  // Both must be false: the old anchor is destroyed and the marker is hidden.
  EXPECT_FALSE(firstAnchor || Named("Marker(Clone)")->ActiveSelf());
  EXPECT_EQ(toy->Parent(), MainAnchor());
  EXPECT_THAT(toy->Position(), Near(aside, 0.005f));
}

}  // namespace
}  // namespace quorva::ar
