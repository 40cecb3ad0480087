/*
 * Holds the set of retained finger ids for the current scene, and answers questions about screen
 * points in inches or by raycast, so that distances mean the same on screens of different density.
 */
#include "ar/manipulation/gestures/touch_utility.h"

#include <set>

#include "platform/base/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace quorva::ar::TouchUtility {
namespace {

constexpr float kEdgeInches = 0.1f;

struct RetainedFingers final : SceneSystem {
  std::set<int> ids;
};

std::set<int>& Retained() { return Scene::Current().System<RetainedFingers>().ids; }

}  // namespace

// Claims are not counted: locking a finger twice leaves one entry, and a single release ends it.
void LockFingerId(int fingerId) { Retained().insert(fingerId); }
void ReleaseFingerId(int fingerId) { Retained().erase(fingerId); }
bool IsFingerIdRetained(int fingerId) { return Retained().contains(fingerId); }

float PixelsToInches(float pixels) { return pixels / Screen::Dpi(); }
float InchesToPixels(float inches) { return inches * Screen::Dpi(); }

bool IsOnScreenEdge(Vec2 screenPoint) {
  // At 400 dpi the edge is 40 pixels wide, so on a screen 1000 pixels across, x counts as edge up
  // to 40 and from 960.
  const float edge = InchesToPixels(kEdgeInches);
  const Vec2 far = Vec2(Screen::Width(), Screen::Height()) - edge;
  return screenPoint.x <= edge || screenPoint.y <= edge || screenPoint.x >= far.x || screenPoint.y >= far.y;
}

std::optional<RaycastHit> RaycastFromCamera(Vec2 screenPoint) {
  const Ref<Camera> camera = Camera::Main();
  return camera ? Physics::Raycast(camera->ScreenPointToRay(screenPoint)) : std::nullopt;
}

}  // namespace quorva::ar::TouchUtility
