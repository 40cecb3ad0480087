/*
 * Moves the simulated phone by adding the steering so far to a timed path. Each step first turns
 * the held moves into offsets, then rebuilds the pose from path and offsets. Walk needs the pose
 * of the step before, so it runs ahead of Follow.
 */
#include "simulator/hand.h"

#include "simulator/room.h"
#include "simulator/timeline.h"

namespace quorva::simulator {
namespace {

constexpr float kWalkSpeed = 1.2f;  // Metres per second.
constexpr float kTurnSpeed = 60;    // Degrees per second.

float Axis(const Steering& steering, PhoneMove positive, PhoneMove negative) {
  // Opposite moves held together cancel out to 0.
  return static_cast<float>(steering.Holds(positive)) - static_cast<float>(steering.Holds(negative));
}

}  // namespace

void Hand::Step(float seconds, const Steering& steering) {
  elapsed_ += seconds;
  Walk(seconds, steering);
  Follow();
}

void Hand::Walk(float seconds, const Steering& steering) {
  using enum PhoneMove;
  if (steering.homePressed) walked_ = turned_ = Vec3();
  turned_ += Vec3(Axis(steering, TurnDown, TurnUp), Axis(steering, TurnRight, TurnLeft), 0) * (kTurnSpeed * seconds);
  // Keeps the configured pitch plus the steering within 90 degrees either way: a configured 30
  // allows -120 to 60.
  turned_.x = Clamp(turned_.x, -90 - settings_.rotation.x, 90 - settings_.rotation.x);

  const Vec3 stride(Axis(steering, Right, Left), Axis(steering, Up, Down), Axis(steering, Forward, Back));
  if (stride == Vec3()) return;
  // Only the yaw steers the stride, so walking while looking down stays level.
  const Vec3 goal = pose_.position + Euler(0, EulerAngles(pose_.rotation).y, 0) * stride * (kWalkSpeed * seconds);
  const Bounds inside = Room::Inside();
  walked_ += glm::clamp(goal, inside.Min() + Room::kClearance, inside.Max() - Room::kClearance) - pose_.position;
}

void Hand::Follow() {
  const PathKey start{0, settings_.position, settings_.rotation};
  const auto [from, to, fraction] = Locate(start, settings_.path, elapsed_, settings_.loop);
  pose_ = {Lerp(from.position, to.position, fraction) + walked_,
           Euler(Lerp(from.rotation, to.rotation, fraction) + turned_)};
}

}  // namespace quorva::simulator
