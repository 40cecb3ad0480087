/*
 * Moves and lights scenery frame by frame: one component circles, one spins, one scales light
 * ranges. They share no state. The circling and the light scaling run in the late update, the spin
 * in the ordinary one.
 */
#include "content/animals/scenery/movers.h"

#include <cmath>

#include "platform/base/clock.h"

namespace quorva::animals {

void RotatePath::Reset_Path() {
  isStartPath = false;
  degree = 0;
}

// The object is first put ten degrees ahead, only to read that world position, then put in its
// real place to face it. Because `degree` falls, ahead is the smaller angle: at 0 it looks toward
// -10. A paused object is still placed each frame.
void RotatePath::LateUpdate() {
  constexpr float kLookAheadDegrees = 10;
  if (isStartPath) degree -= Time::Delta() * factor;
  MoveTo(degree - kLookAheadDegrees);
  const Vec3 ahead = GetTransform()->Position();
  MoveTo(degree);
  const Ref<Transform> parent = GetTransform()->Parent();
  GetTransform()->LookAt(ahead, parent ? parent->Up() : kUp);
}

void RotatePath::MoveTo(float degrees) {
  const Vec3 direction(std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees)));
  GetTransform()->SetLocalPosition(OffsetPos + direction * Radius * GetTransform()->LossyScale().z);
}

void Rotation::Update() {
  const Vec3 degrees = Vec3(xForceDirection, yForceDirection, zForceDirection) * speedMultiplier;
  if (!worldPivote) return GetTransform()->Rotate(degrees);
  // Multiplying on the left turns about the world's axes.
  GetTransform()->SetRotation(Euler(degrees) * GetTransform()->Rotation());
}

void PointLightController::Awake() {
  beforeScale = GetTransform()->LossyScale().x;
  for (const Ref<Light> light : GetComponentsInChildren<Light>()) lightListByOriginRange[light] = light->range;
}

void PointLightController::LateUpdate() {
  const float scale = GetTransform()->LossyScale().x;
  if (std::exchange(beforeScale, scale) == scale) return;
  // Starting from the first range keeps changes from compounding: 4 becomes 2 at scale 0.5, and 4
  // again at 1.
  for (const auto& [light, range] : lightListByOriginRange) {
    if (light) light->range = scale * range;
  }
}

}  // namespace quorva::animals
