/*
 * Moves a disc along a planned throw. SetMovePath stores the target, time and bend, PreCalculate
 * turns them into a curve and a launch speed, and GetMovePos evaluates these for both Update and
 * the points of GetMovePath. SetMovePath therefore has to come before StartMoveStream.
 */
#include "content/sitetour/games/dog/disc_move_controller.h"

#include <algorithm>

#include "content/sitetour/games/dog/dog_types.h"
#include "platform/base/random.h"
#include "platform/tween/ease.h"

namespace quorva::games {
namespace {

Vec2 Ground(Vec3 point) { return {point.x, point.z}; }

}  // namespace

void DiscMoveController::SetMovePath(Vec3 dest, float time) {
  isTurnRight = Random::Range(0, 2) == 1;
  bezierFactor = minCurveFactor + (maxCurveFactor - minCurveFactor) * Random::Value();
  destPos = dest;
  endTime = time;
}

void DiscMoveController::StartMoveStream(Vec3, float) {
  isMoveStart = true;
  GetTransform()->LookAt(destPos);
  PreCalculate();
}

void DiscMoveController::PreCalculate() {
  timer = 0;
  startPos = GetTransform()->Position();
  const float t = endTime;
  dh = destPos.y - startPos.y;
  // Equals dh / t + g * t / 2, the upward speed that reaches the destination's height at time t:
  // dh 1, g 10 and t 2 give 10.5, and 21 - 20 = 1. The time must be above zero.
  vy = (-2 * dh - g * t * t) / t * -0.5f;
  // The way to the destination, up or down included, turned a quarter about the vertical: the higher it climbs, the
  // less it bends over the ground.
  const Vec3 way = destPos - startPos;
  const float length = Length(way);
  const Vec3 across = length > 0 ? Euler(0, isTurnRight ? 90.0f : -90.0f, 0) * (way / length) : Vec3();
  const Vec3 mid = (startPos + destPos) * 0.5f + across * bezierFactor;
  strXZ = Ground(startPos);
  midXZ = Ground(mid);
  dstXZ = Ground(destPos);
  curRotSpeed = maxRotSpeed;
}

// The ground position eases while the height follows real time: at p 0.5, u is already 0.875.
Vec3 DiscMoveController::GetMovePos(float t, float p) const {
  const float u = Eased(Ease::OutCubic, p);
  const Vec2 ground = (1 - u) * (1 - u) * strXZ + 2 * u * (1 - u) * midXZ + u * u * dstXZ;
  const float height = startPos.y + vy * t - 0.5f * g * t * t;
  return {ground.x, height, ground.y};
}

std::vector<Vec3> DiscMoveController::GetMovePath(int pointCnt) {
  PreCalculate();
  std::vector<Vec3> points;
  for (int i = 0; i <= pointCnt; ++i) {
    points.push_back(GetMovePos(endTime / pointCnt * i, static_cast<float>(i) / pointCnt));
  }
  return points;
}

void DiscMoveController::Update() {
  if (IsGamePaused() || !isMoveStart) return;
  timer += Time::Delta();
  // Checked before the division, so p stays at 1 or below.
  if (timer > endTime) {
    isMoveStart = false;
    return;
  }
  const float p = timer / endTime;
  const Ref<Transform> self = GetTransform();
  self->SetPosition(GetMovePos(timer, p));
  const float a = Eased(Ease::OutExpo, p);
  curRotSpeed = maxRotSpeed * std::clamp(a, 0.0f, 0.7f);
  Vec3 angles = self->LocalEulerAngles();
  // The lean is close to zero at both ends and strongest early on: at p 0.25, a is about 0.82,
  // which gives some 23 degrees with slopeValue 40.
  angles.z = (a - p) * slopeValue * (isTurnRight ? 1.0f : -1.0f);
  self->SetLocalEulerAngles(angles);
  if (self->ChildCount() > 0) self->Child(0)->Rotate({0, 0, curRotSpeed});
}

void LandingTest::StartMove() {
  if (!moveController || !targetDest) return;
  moveController->SetMovePath(targetDest->Position(), endTime);
  moveController->StartMoveStream(targetDest->Position(), endTime);
}

}  // namespace quorva::games
