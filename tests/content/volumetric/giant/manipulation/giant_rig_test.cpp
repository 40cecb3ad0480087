/*
 * Drives a giant through simulated touches and checks what dragging, pinching and tapping do to
 * its position, scale, parent anchor and selection. The fixture's constructor builds the whole
 * scene, and each test taps the giant to select it before any gesture. Stroke and Spread leave the
 * fingers down until Release, so a test can look at the state in the middle of a gesture and again
 * once the giant has settled.
 */
#include "content/volumetric/giant/giant_manipulation.h"
#include "content/volumetric/giant/register_types.h"
#include "platform/device/session.h"
#include "platform/render/material.h"
#include "platform/ui/register_types.h"
#include "tests/support/manipulation/manipulation_test.h"

namespace quorva::giant {
namespace {

using namespace test;

constexpr Vec3 kFar(0, 0, 4);  ///< Where the giant stands: beyond the 3 m that a drag must keep.
// About 4.67 m from the origin, so a drag here changes both x and z and still keeps the 3 m.
constexpr Vec3 kFarAside(0.8f, 0, 4.6f);
constexpr Vec3 kNear(0, 0, 1.2f);  ///< Too close to the camera to drag to.

/// A giant template with the giant manager and its three manipulators, on an anchor some metres ahead.
class GiantRig : public ManipulationTest {
 protected:
  GiantRig() {
    RegisterTypes();
    RegisterUiTypes();
    const Ref<SceneObject> far = Session::CreateAnchor({kFar, Quat()}, nullptr)->Owner();
    // The anchor is announced before the giant is placed, because the tests count on the giant
    // standing at kFar from the start.
    Bus::ImmediateSendEventMessage(core::C_ARPlaneTracking::Req_AnchorChange, far);
    giant = Place(R"({"name": "Giant", "components": [
        {"$type": "Giant_ManipulatorMgr", "SelectionVisualization": "Marker", "Giant": "Body"},
        {"$type": "GiantAR_TranslationManipulator"},
        {"$type": "GiantAR_ScaleManipulator", "StartScale": 2, "TargetMinScale": 1, "TargetMaxScale": 1.5},
        {"$type": "GiantAR_SelectionManipulator", "SelectionVisualization": "Marker"}],
      "children": [{"name": "Body", "components": [{"$type": "SphereCollider", "radius": 0.4, "center": [0, 0.4, 0]}]},
                   {"name": "Marker", "active": false}]})");
    mask = Material::Create("SelectionRing");
    translation = giant->GetComponent<GiantAR_TranslationManipulator>();
    translation->Mask = mask;
    Spawn(R"({"name": "Canvas", "components": [{"$type": "Canvas"}], "children": [{"name": "Button", "components": [
        {"$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [80, -80],
         "sizeDelta": [120, 120]}, {"$type": "UiImage"}, {"$type": "Button"}]}]})");
    Step();
  }

  bool IsSelected() { return giant->GetComponent<Giant_ManipulatorMgr>()->isSelect(); }

  Ref<Transform> giant;
  Ref<GiantAR_TranslationManipulator> translation;
  AssetRef<Material> mask;
};

TEST_F(GiantRig, ADragMovesItAtItsAnchorsHeightAndADragTooNearMovesNothing) {
  Tap(OnScreen(kFar));
  EXPECT_TRUE(IsSelected());
  Stroke(OnScreen(kFar), FingerFor(kFarAside));
  EXPECT_TRUE(Named("Marker")->ActiveSelf());
  EXPECT_EQ(mask->MainColor(), translation->Default_Color);
  Release();
  EXPECT_THAT(giant->Position(), Near(kFarAside, 0.02f));
  EXPECT_NEAR(giant->Position().y, 0, 1e-4f);
  EXPECT_THAT(giant->Parent()->Position(), Near(kFarAside, 0.02f));  // a new anchor where the drag ended

  const Vec3 before = giant->Position();
  // kNear is 1.2 m ahead, under the 3 m limit. The limit colour has to be read before Release,
  // since the ring is back to its default colour afterwards.
  Stroke(OnScreen(kFarAside), FingerFor(kNear));
  EXPECT_EQ(mask->MainColor(), translation->MoveLimitColor);
  Release();
  EXPECT_THAT(giant->Position(), Near(before, 0.02f));
  EXPECT_EQ(mask->MainColor(), translation->Default_Color);
}

TEST_F(GiantRig, ADragThatEndsOffThePlanesGlidesBack) {
  ChangePhone(R"({"camera": {"position": [0, 1.2, 0], "rotation": [10, 0, 0]}})");  // the horizon in view
  StepSeconds(1);
  Tap(OnScreen(kFar));
  // Kept to compare after the release: a drag that ends on a plane gets a new anchor, while this
  // one must leave the giant under the same parent.
  const Ref<Transform> anchor = giant->Parent();
  Stroke(OnScreen(kFar), {360, 1270});                 // up into the sky, where no plane is
  EXPECT_GT(Distance(giant->Position(), kFar), 1.0f);  // it followed the finger while the floor was under it
  Release();
  EXPECT_EQ(giant->Parent(), anchor);
  EXPECT_THAT(giant->Position(), Near(kFar, 0.01f));
}

TEST_F(GiantRig, APinchScalesItWithinItsLimitsAndAButtonDeselectsIt) {
  Tap(OnScreen(kFar));
  const auto& scale = *giant->GetComponent<GiantAR_ScaleManipulator>();
  // The configured limits are factors of StartScale: 1 * 2 gives 2 and 1.5 * 2 gives 3.
  EXPECT_FLOAT_EQ(scale.TargetMinScale, 2);
  EXPECT_FLOAT_EQ(scale.TargetMaxScale, 3);
  // The gap between the fingers grows 6.8 times, then shrinks to 0.12 of its width. Both go far
  // past the range, so the giant must end on the limit itself, first 3 and then 2.
  for (const auto& [from, to, expected] : {std::tuple(100.0f, 680.0f, 3.0f), {500.0f, 60.0f, 2.0f}}) {
    Spread(from, to);
    // Checked with the fingers still down: the limits hold during the pinch, not only after it.
    EXPECT_LE(giant->LocalScale().x, 3.0f + 1e-4f);
    EXPECT_GE(giant->LocalScale().x, 2.0f - 1e-4f);
    Release();
    EXPECT_NEAR(giant->LocalScale().x, expected, 0.05f) << from << " to " << to;
  }
  EXPECT_TRUE(IsSelected());
  Tap(ScreenPointOf(Named("Button")));
  EXPECT_FALSE(IsSelected());
}

}  // namespace
}  // namespace quorva::giant
