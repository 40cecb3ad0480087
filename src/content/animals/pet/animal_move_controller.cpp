/*
 * Drives a pet toward a move target frame by frame and, once it is there, turns it to a look
 * target. Start_MoveToPath launches a task that calls Step once a frame while both targets exist,
 * until Stop_MoveToPath changes run_. Step sets the gait from the level distance left, picks the
 * travelling or the arrived branch, and writes the pose once at its end. The look flag kept on
 * AnimalManager tells Step whether it was already travelling, while isArrive and localRotate
 * divide the arrived branch into phases.
 */
#include "content/animals/pet/animal_move_controller.h"

#include "core/logging/dev_tool.h"
#include "platform/math/steering.h"

namespace quorva::animals {
namespace {

// Gives the point the reference's height, so that distances and angles measured from it ignore any
// difference in height.
Vec3 LevelWith(Vec3 reference, Vec3 point) { return {point.x, reference.y, point.z}; }

}  // namespace

void AnimalMoveController::Awake() {
  if (!m_cAnimalMgr) m_cAnimalMgr = GetComponent<AnimalManager>();
}

void AnimalMoveController::Start_MoveToPath() {
  if (isMoveToPath) return LogWarning("MoveToPathStream is already running");
  // A missing target is no reason to refuse: the loop tests both targets again in each frame.
  if (!m_cAnimalMgr->MoveTargetObj()) LogWarning("Real Target is null");
  StartTask(MoveToPath(run_));
}

void AnimalMoveController::Stop_MoveToPath() {
  if (!isMoveToPath) return LogWarning("MoveToPathStream  is not running");
  isMoveToPath = false;
  ++run_;
}

void AnimalMoveController::AddWayPoint(Vec3) { Fail("way points are not implemented"); }

Task AnimalMoveController::MoveToPath(int run) {
  isMoveToPath = isArrive = true;
  localRotate = false;
  SetLookAtMoveTarget(false);
  // Deactivation ends the task too.
  const ScopeExit ended([this, run] {
    // After a stop and a restart, the old task ends with an outdated number and must not clear the
    // flag that now belongs to the new one.
    if (run == run_) isMoveToPath = false;
  });

  while (run == run_) {
    if (m_cAnimalMgr->MoveTargetObj() && m_cAnimalMgr->LookTargetObj()) Step();
    co_await NextFrame();
  }
  core::DevTool::SystemLog("MoveCtrl", "MoveToPath Stop");
}

void AnimalMoveController::Step() {
  const Ref<Transform> root = GetTransform();
  const Vec3 goal = m_cAnimalMgr->MoveTargetObj()->Position();
  const Vec3 look = m_cAnimalMgr->LookTargetObj()->Position();
  Pose pose = root->WorldPose();

  const float distance = Distance(pose.position, LevelWith(pose.position, goal));
  Set_AnimationMoveSpeed(distance);
  if (distance > Tuning().ARRIVE_DISTANCE) {
    // The look flag is still false in the first travelling frame, so SetOff and its callback run
    // once per departure.
    if (!LookAtMoveTarget()) SetOff();
    pose.rotation = LookAtTarget(goal, look, pose.position, pose.rotation);
    pose.position = StepAlong(pose.position, root->Forward(), Time::Delta() * m_MoveSpeed);
  } else {
    const float angle = Angle(root->Forward(), LevelWith(pose.position, look) - pose.position);
    // In the first frame after travelling the look flag is still true, so this turn, and the value
    // handed to ArriveLookTargetAct, still refer to the move target. The flag is cleared only
    // afterwards.
    if (ShouldTurnOnTheSpot(angle)) pose.rotation = LookAtTarget(goal, look, pose.position, pose.rotation);
    SetLookAtMoveTarget(false);
  }
  if (IsMoveable) root->SetWorldPose(pose);
}

void AnimalMoveController::SetOff() {
  SetLookAtMoveTarget(true);
  isArrive = false;
  StartMoveToDestAct();
}

/// Once arrived, it starts turning at a wider angle than it stops at, so that it does not fidget.
bool AnimalMoveController::ShouldTurnOnTheSpot(float angle) {
  const float tolerance = Tuning().LOOK_TARGET_ANGLE;
  if (!isArrive) {
    // With a tolerance of 1 degree, an angle of 3 keeps this phase going, and 0.8 ends it and
    // reports the arrival.
    isArrive = angle <= tolerance;
    isArrive ? DestArriveAct() : ArriveLookTargetAct(LookAtMoveTarget(), angle);
    return !isArrive;
  }
  if (localRotate) {
    localRotate = angle > tolerance * 0.25f;
    if (!localRotate) DestArriveAct();
    return true;
  }
  // With a tolerance of 1, turning starts above 2 degrees and goes on until the angle is 0.25 or
  // less. The frame that starts it returns false, so the first turn comes a frame later.
  localRotate = angle > tolerance * 2;
  if (localRotate) StartMoveToDestAct();
  return false;
}

Quat AnimalMoveController::LookAtTarget(Vec3 moveTargetPose, Vec3 lookTargetPose, Vec3 animalPose,
                                        Quat animalRot) const {
  const Vec3 target = LookAtMoveTarget() ? moveTargetPose : lookTargetPose;
  const Quat look = LookRotation(Normalized(target - animalPose), GetTransform()->Up());
  // Keeping the yaw alone discards the pitch that a higher or lower target would bring in.
  return Euler(0, EulerAngles(Slerp(animalRot, look, Time::Delta() * m_RotateSpeed)).y, 0);
}

void AnimalMoveController::Set_AnimationMoveSpeed(float distance) {
  const float current = m_cAnimalMgr->Get_AnimationMoveSpeed();
  // With a deceleration distance of 0.2, a distance of 0.3 gives (0.3 - 0.2) / 0.2 = 0.5. The gait
  // eases toward that value, slightly faster when slowing down.
  const float target = Clamp01((distance - Tuning().DECELERATION_DISTANCE) / Tuning().DECELERATION_DISTANCE);
  const float rate = current > target ? 1.2f : 1;
  m_cAnimalMgr->Set_AniamtionMoveSpeed(Lerp(current, target, Time::Delta() * rate));
}

}  // namespace quorva::animals
