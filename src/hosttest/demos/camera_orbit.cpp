/*
 * Eases its object towards a wanted distance, angle and origin, while mouse input changes only the
 * wanted distance and angle. Each update reads the mouse, then sets the rotation before the
 * position, because the position is laid back along the new forward direction.
 */
#include "hosttest/demos/camera_orbit.h"

#include "platform/base/clock.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"

namespace quorva::hosttest {
namespace {

constexpr float kWheelGain = -5;
constexpr float kDegreesPerAxisUnit = 3;

}  // namespace

void CameraOrbit::Start() {
  wdist = distance;
  GetTransform()->SetPosition(corigin - GetTransform()->Forward() * wdist);
}

void CameraOrbit::Update() {
  ReadMouse();
  // At 60 frames a second and a speed of 3 this is 2 * 3 / 60 = 0.1, a tenth of the remaining gap
  // per frame.
  const float step = 2 * Time::Delta() * lerpSpeed;
  cdist = Lerp(cdist, wdist, step);
  crot = {LerpAngle(crot.x, wrot.x, step), LerpAngle(crot.y, wrot.y, step), 0};
  GetTransform()->SetEulerAngles(crot);
  corigin = Lerp(corigin, WantedOrigin(), step);
  GetTransform()->SetPosition(corigin - GetTransform()->Forward() * cdist);
}

void CameraOrbit::ReadMouse() {
  wdist = Clamp(wdist + scrollSpeed * Input::ScrollWheelAxis() * Time::Delta() * kWheelGain, minDist, maxDist);
  if (!Input::GetMouseButton(MouseButton::Right)) return;
  wrot += Vec3(-Input::MouseAxes().y, Input::MouseAxes().x, 0) * kDegreesPerAxisUnit;
}

Vec3 CameraOrbit::WantedOrigin() const {
  const Vec3 worigin = target ? target->Position() : Vec3(0);
  if (!raycastedDistance) return worigin;
  const Vec3 forward = GetTransform()->Forward();
  // The ray starts one unit further back than the current distance and runs through the target.
  const std::optional<RaycastHit> hit = Physics::Raycast(Ray(worigin - forward * (cdist + 1), forward));
  return hit ? hit->point : worigin;
}

}  // namespace quorva::hosttest
