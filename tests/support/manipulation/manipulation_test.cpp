/*
 * Builds the scene in which objects are moved by touch, and turns gestures into one `Hold` per
 * frame. The constructor depends on its order: types are registered before anything is spawned
 * from JSON, the session tracks before a plane is awaited, and the anchor is made on that plane
 * before it is announced on the bus.
 */
#include "tests/support/manipulation/manipulation_test.h"

#include "ar/manipulation/register_types.h"
#include "ar/tracking/plane_manager.h"
#include "ar/tracking/register_types.h"
#include "platform/base/screen.h"
#include "platform/device/device_anchor.h"
#include "platform/device/session.h"
#include "platform/render/camera.h"

namespace quorva::test {
namespace {

// Frames for which the fingers stay still, and frames for which they move.
constexpr int kRestFrames = 3;
constexpr int kMoveFrames = 20;

}  // namespace

ManipulationTest::ManipulationTest() {
  ar::RegisterManipulationTypes();
  ar::RegisterTrackingTypes();
  Spawn(R"({"template": "ar/manipulation_system"})");
  StartCamera("{}");
  const Shared<DetectedPlane> floor = StepUntilPlane();
  StepSeconds(1);
  Spawn(R"({"components": [{"$type": "QuorvaARPlaneManager", "ARCore_PlaneController": "Controller"}], "children": [
      {"name": "Controller", "components": [{"$type": "ARCorePlaneController", "planeGenerator": "Planes"}]},
      {"name": "Planes", "active": false, "components": [{"$type": "DetectedPlaneGenerator_QuorvaAR"}]}]})");
  const Ref<SceneObject> anchor = Session::CreateAnchor({kHome, Quat()}, floor)->Owner();
  Bus::ImmediateSendEventMessage(core::C_ARPlaneTracking::Req_AnchorChange, anchor);
}

void ManipulationTest::StartCamera(std::string_view settings) {
  Restart(settings);
  StepSeconds(1);
  if (!Session::IsTracking()) Fail("the session does not track");
}

Ref<Transform> ManipulationTest::MainAnchor() const { return ar::QuorvaARPlaneManager::Anchor()->GetTransform(); }

Vec2 ManipulationTest::OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreenPoint(point)); }

Vec2 ManipulationTest::FingerFor(Vec3 point) {
  // DeltaAngle makes the angle signed, so a camera tilted up, at 350 degrees, counts as -10 and is
  // clamped to no offset. Looking down by 45 degrees at 320 dots per inch gives 0.5 * 0.4 * 320 =
  // 64 pixels.
  const float pitch = DeltaAngle(0, Camera::Main()->GetTransform()->EulerAngles().x);
  return OnScreen(point) - Vec2(0, Clamp01(pitch / 90) * 0.4f * Screen::Dpi());
}

void ManipulationTest::Stroke(Vec2 from, Vec2 to) {
  // Runs from frame -3 to 23, 27 in all. The finger is halfway at frame 10 and arrives at 20; the
  // frames outside 0 to 20 are the rests at both ends.
  for (int frame = -kRestFrames; frame <= kMoveFrames + kRestFrames; ++frame) {
    Hold({{0, Lerp(from, to, InverseLerp(0, kMoveFrames, frame))}});
  }
}

void ManipulationTest::Spread(float fromGap, float toGap) {
  const Vec2 middle = Vec2(Screen::Width(), Screen::Height()) / 2.0f;
  // Unlike `Stroke`, this has no rest at the end: the last frame is the one that reaches `toGap`.
  for (int frame = -kRestFrames; frame <= kMoveFrames; ++frame) {
    // Each finger stands half the gap from the middle, so a gap of 200 puts them 100 pixels to
    // either side.
    const Vec2 arm(Lerp(fromGap, toGap, InverseLerp(0, kMoveFrames, frame)) / 2, 0);
    Hold({{0, middle - arm}, {1, middle + arm}});
  }
}

void ManipulationTest::Release() {
  Lift();
  StepSeconds(1.5f);
}

}  // namespace quorva::test
