/*
 * Holds two ways of steering an animal. The first runs a task that takes one step per frame: it
 * approaches the target with speeds shaped by the distance covered and left, turns to the target's
 * orientation on arrival, and from then on copies the target's pose. Its mode and target are set
 * separately from starting the stream, and each start resets the speed and the run. The second
 * works in physics steps, slowing in sharp turns and running a stored action when it reaches its
 * target.
 */
#include "content/face/aquarium/aqua_animal_move_controller.h"

#include <cmath>

#include "content/face/aquarium/aqua_animal_manager.h"
#include "platform/math/steering.h"
#include "platform/tween/ease.h"
#include "platform/tween/shortcuts.h"

namespace quorva::aquarium {
namespace {

constexpr float kArrivalDistance = 0.01f;
constexpr float kSettleSeconds = 1;
constexpr float kOutroTurnDegrees = 3;
constexpr float kIdleShare = 0.4f;  ///< Of the sum of the lowest and highest speeds: slower than that looks idle.

}  // namespace

void AquaAnimal_MoveController::Awake() {
  // Lets the first activation start the stream, which ends at once while there is no target.
  isMoveStreamOn = true;
  m_animalStatus = EAquaAnimalMoveState::Intro;
}

void AquaAnimal_MoveController::OnEnable() {
  if (isMoveStreamOn) stream_ = StartTask(MoveStream());
}

void AquaAnimal_MoveController::StartAnimalMoveStream() {
  stream_.Stop();
  isMoveStreamOn = true;
  // On an inactive animal only the flag is set, and `OnEnable` starts the stream later.
  if (Owner()->ActiveInHierarchy()) stream_ = StartTask(MoveStream());
}

void AquaAnimal_MoveController::PauseMoveStream() {
  stream_.Stop();
  isMoveStreamOn = false;
}

void AquaAnimal_MoveController::Set_PathTarget(Ref<Transform> target, Action onEnd) {
  SetTarget(EAquaAnimalMoveState::Target, target, std::move(onEnd));
}

void AquaAnimal_MoveController::Set_OutroTarget(Ref<Transform> target, Action onEnd) {
  SetTarget(EAquaAnimalMoveState::Outro, target, std::move(onEnd));
}

void AquaAnimal_MoveController::SetTarget(EAquaAnimalMoveState mode, Ref<Transform> target, Action onEnd) {
  m_animalStatus = mode;
  m_Target = target ? target->Owner() : nullptr;
  onEndTargetMove = std::move(onEnd);
}

void AquaAnimal_MoveController::SetAnimation(EAquaAnimalAnimState state) const {
  if (AnimalManager) AnimalManager->Set_AnimationState(state);
}

Task AquaAnimal_MoveController::MoveStream() {
  arrived_ = false;
  accelerating_ = true;
  const Ref<Transform> own = GetTransform();
  // Read once per start and from x alone: the scale is taken as uniform, and a change counts from
  // the next start. At scale 0.5 a deceleration distance of 3 becomes 1.5.
  const float scale = own->LocalScale().x;
  runLength_ = 0;
  distance = 0;
  relativeDecelDistance = decelerationDistance * scale;
  relativeAccelDistance = accelerationDistance * scale;
  relativeRefDistance = referenceDistance;
  currentMoveSpeed = minMoveSpeed;
  while (isMoveStreamOn && m_Target) {
    const Ref<Transform> target = m_Target->GetTransform();
    const Vec3 from = own->Position();
    const Quat turn = own->Rotation();
    const Vec3 forward = own->Forward();
    const Vec3 goal = target->Position();
    // These defaults hold the animal still in Intro and while it settles, even if the target moves
    // on.
    Vec3 next = from;
    Quat nextTurn = turn;
    if (arrived_) {
      // Settling on the target's orientation; the tween turns it.
    } else if (m_animalStatus == EAquaAnimalMoveState::Path) {
      next = goal;
      nextTurn = target->Rotation();
      // This angle only picks the animation, as the pose is copied from the target. It compares
      // the present heading with the way to the goal blended with the target's own heading.
      const float angle = Angle(forward, Normalized(goal - from) + target->Forward());
      SetAnimation(angle <= referenceAngle ? EAquaAnimalAnimState::MOVE : EAquaAnimalAnimState::IDLE);
    } else if (m_animalStatus == EAquaAnimalMoveState::Target || m_animalStatus == EAquaAnimalMoveState::Outro) {
      const bool outro = m_animalStatus == EAquaAnimalMoveState::Outro;
      const Vec3 way = goal - from;
      const float angle = Angle(forward, way);
      nextTurn = TurnToward(turn, way, outro ? kOutroTurnDegrees : currentRotateSpeed);
      // Steps along the heading from before this frame's turn, so a turn shows in the path one
      // frame later.
      next = StepAlong(from, forward, currentMoveSpeed * moveFactor * scale);
      const bool slow = currentMoveSpeed <= kIdleShare * (minMoveSpeed + maxMoveSpeed);
      SetAnimation(slow ? EAquaAnimalAnimState::IDLE : EAquaAnimalAnimState::MOVE);
      if (outro) {
        OutroSpeed(angle, next, goal);
      } else {
        TargetSpeed(angle, next, goal);
      }
      // Measured from the position before the step; the step worked out above is still taken in
      // this frame.
      if (quorva::Distance(from, goal) <= kArrivalDistance) Arrive(target);
    }
    if (!arrived_ && AnimalManager) AnimalManager->Set_AnimationParam("MoveSpeed", currentMoveSpeed);
    own->SetPosition(next);
    own->SetRotation(nextTurn);
    // Stored after the step, so the speed methods, which run earlier in the frame, see the
    // distance left by the previous one.
    distance = quorva::Distance(next, goal);
    co_await NextFrame();
  }
}

void AquaAnimal_MoveController::Arrive(Ref<Transform> target) {
  arrived_ = true;
  // The target's rotation is read once, on arrival; a target that turns during the tween is
  // matched only when riding begins.
  TweenRotation(GetTransform(), target->Rotation(), kSettleSeconds).OnComplete({this, [this] {
                                                                                  arrived_ = false;
                                                                                  // Set before the end action runs, so that an action
                                                                                  // which sets a new target is not overridden by Path.
                                                                                  m_animalStatus =
                                                                                      EAquaAnimalMoveState::Path;
                                                                                  // The field is emptied before the call, so a new end
                                                                                  // action stored during the call survives.
                                                                                  std::exchange(onEndTargetMove,
                                                                                                nullptr)();
                                                                                }});
}

void AquaAnimal_MoveController::Decelerate() {
  if (currentMoveSpeed > 0) {
    // Unlike the step itself this is scaled by time: at 0.3 per second, a frame of 0.02 s takes
    // off 0.006.
    currentMoveSpeed = std::max(minMoveSpeed, currentMoveSpeed - Time::Delta() * decelerationSpeed);
  }
}

void AquaAnimal_MoveController::Accelerate(float share) {
  if (currentMoveSpeed < maxMoveSpeed) {
    // From 0.1 toward 0.6, half of the share eases to 0.75 and gives 0.1 + 0.5 * 0.75 = 0.475.
    currentMoveSpeed = accelStartMoveSpeed + currentAccelDestSpeed * Eased(Ease::OutQuad, share);
  }
}

AquaAnimal_MoveController::Run AquaAnimal_MoveController::FollowRun(float angle, Vec3 next, Vec3 goal) {
  if (angle > referenceAngle) {
    runLength_ = 0;
    Decelerate();
    return Run::TurnedAway;
  }
  // A length of 0 means that no run is under way. The start speed and the gap to the maximum are
  // fixed once per run, so speed depends on progress and does not compound.
  if (runLength_ != 0) return Run::Going;
  runLength_ = quorva::Distance(next, goal);
  accelStartMoveSpeed = currentMoveSpeed;
  currentAccelDestSpeed = maxMoveSpeed - currentMoveSpeed;
  return Run::Started;
}

void AquaAnimal_MoveController::TargetSpeed(float angle, Vec3 next, Vec3 goal) {
  const float lastDistance = distance;
  const Run run = FollowRun(angle, next, goal);
  if (run == Run::TurnedAway) return;
  if (run == Run::Started) accelerating_ = true;
  // The flag lets this happen once in a run, so the slowing curve keeps one fixed starting speed.
  if (lastDistance <= relativeDecelDistance && accelerating_) {
    accelerating_ = false;
    decelStartMoveSpeed = currentMoveSpeed;
    currentDecelDestSpeed = currentMoveSpeed - minMoveSpeed;
  }
  // Tested first, so a run too short to speed up keeps the default speed right to its end, without
  // slowing near the goal.
  if (runLength_ <= relativeAccelDistance) {
    currentMoveSpeed = defaultMoveSpeed;
  } else if (lastDistance <= relativeDecelDistance) {
    // The value is 1 far out and falls near the goal; adding 0.3 keeps the logarithm finite at
    // distance 0. At a fifth of the deceleration distance it is log(0.5) / log(4) + 1 = 0.5, so a
    // start speed of 0.6 with a drop of 0.5 gives 0.35.
    const float closeness = Clamp01(std::log(lastDistance / relativeDecelDistance + 0.3f) / std::log(4.0f) + 1);
    // The upper bound is raised to the lower if need be, because `std::clamp` requires ordered
    // bounds.
    currentMoveSpeed = std::clamp(decelStartMoveSpeed - currentDecelDestSpeed * (1 - closeness), minMoveSpeed,
                                  std::max(minMoveSpeed, maxMoveSpeed));
  } else if (runLength_ - lastDistance <= relativeAccelDistance) {
    // A run of 10 with 8.5 left has covered 1.5 of an acceleration distance of 3, a share of 0.5.
    // Between the two zones the speed stays as it is.
    Accelerate((runLength_ - lastDistance) / relativeAccelDistance);
  }
}

void AquaAnimal_MoveController::OutroSpeed(float angle, Vec3 next, Vec3 goal) {
  if (FollowRun(angle, next, goal) == Run::TurnedAway) return;
  // The outro speeds up over its whole run and does not slow for the goal.
  if (runLength_ > 0) Accelerate((runLength_ - distance) / runLength_);
}

void AquaAnimalMoveController::Start_Move(Ref<Transform> pathTarget) {
  PathTarget = pathTarget;
  // A deactivation clears this flag, so the animal needs another `Start_Move` after it is
  // activated again.
  moving_ = Owner()->ActiveInHierarchy();
}

void AquaAnimalMoveController::Set_InteractionTarget(Ref<Transform> target, Action onInteractionStart,
                                                     Action onInteractionEnd) {
  InteractionTarget = target;
  onInteractionTargetReached = std::move(onInteractionStart);
  // Stored as the path's action: it runs when the animal is back at the path target after
  // `End_Interaction`.
  onPathTargetReached = std::move(onInteractionEnd);
}

void AquaAnimalMoveController::FixedUpdate() {
  if (!moving_) return;
  const Ref<Transform> target = InteractionTarget ? InteractionTarget : PathTarget;
  if (!target) return;
  if (target != currentTarget_) {
    currentTarget_ = target;
    isTargetChanged = true;
    // Above the default maximum of 3, so the clamp below makes a new target begin at top speed.
    currentSpeed = 12;
  }
  const Ref<Transform> own = GetTransform();
  if (quorva::Distance(own->Position(), target->Position()) <= diffThreshold) {
    // A reference, so that the exchange empties the field itself and the action is not run again
    // while the animal stays there.
    Action& reached = InteractionTarget ? onInteractionTargetReached : onPathTargetReached;
    std::exchange(reached, nullptr)();
    return;
  }
  const float step = Time::FixedDelta();
  const Quat look = LookRotation(target->Position() - own->Position(), own->Up());
  const Quat turned = Slerp(own->Rotation(), look, step * RotateSpeed);
  const float remaining = Angle(look, turned);
  if (isTargetChanged) {
    if (remaining > 7) {
      // Both changes are per physics step: by default, 3 falls to 1 in about ten steps, while the
      // climb back takes about two hundred.
      currentSpeed -= 0.2f;
    } else {
      isTargetChanged = false;
    }
  } else {
    currentSpeed += 0.01f;
  }
  currentSpeed = std::clamp(currentSpeed, minSpeed, maxSpeed);
  own->SetRotation(turned);
  // Uses the heading just set, so the rotation must be written first.
  own->SetPosition(StepAlong(own->Position(), own->Forward(), step * currentSpeed));
}

}  // namespace quorva::aquarium
