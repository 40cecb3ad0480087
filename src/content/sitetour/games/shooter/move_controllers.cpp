/*
 * StartMove stores a destination and hands over to Begin, which replaces any running routine with
 * a new one. Moving, the routine of the moving variants, takes one step a frame: directions, speed
 * phase, heading, pose, and last the distance left, which picks the phase of the next step.
 * RotateStream runs apart from it, from Update, so a body can spin or tilt between moves too. The
 * steps pass their results on through the fields, mainly forwardDir, curForward and curSpeed.
 */
#include "content/sitetour/games/shooter/move_controllers.h"

#include "content/sitetour/games/shooter/enemy_spawn_controller.h"
#include "content/sitetour/games/shooter/entity_components.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/math/rotation.h"
#include "platform/math/steering.h"
#include "shell/resources/event_controllers.h"

namespace quorva::games {

void Com_MoveController::Awake() { sfxEventController = GetComponent<shell::SoundEventController>(); }

void Com_MoveController::Initialize(Ref<EnemySpawnController> spawner) {
  spawnController = spawner;
  // With the defaults 4 and 2 the draw lies between 2 and 6. Moving copies the result into
  // curMaxSpeed when it starts, so a draw made during a move counts from the next one.
  maxMoveSpeed = Random::Range(maxMoveSpeed - moveSpeedOffset, maxMoveSpeed + moveSpeedOffset);
}

void Com_MoveController::StartMove(Ref<Transform> moveTarget) {
  target = moveTarget;
  hadTarget = true;
  destPos = moveTarget->Position();
  Begin();
}

void Com_MoveController::StartMove(Vec3 targetPos) {
  destPos = targetPos;
  Begin();
}

void Com_MoveController::Begin() {
  startPos = GetTransform()->Position();
  moveStream.Stop();
  if (sfxEventController) sfxEventController->SpawnSound("Move");
  moveStreamSet = true;
  moveStream = StartTask(MoveStream());
}

void Com_MoveController::EndMove() {
  if (sfxEventController) sfxEventController->DesroySound("Move");
}

void Com_MoveController::OnEnable() {
  if (!moveStreamSet) return;
  if (hadTarget && target) {
    StartMove(target);
  } else {
    StartMove(destPos);
  }
}

// Leaves moveStreamSet as it is: that is how OnEnable tells an interrupted move, which it starts
// again from the current position, from a finished one.
void Com_MoveController::OnDisable() { moveStream.Stop(); }

void Com_MoveController::Update() {
  if (!IsGamePaused()) RotateStream();
}

Task Com_MoveController::MoveStream() {
  co_await NextFrame();
  moveStreamSet = false;
}

void Com_MoveController::SetMoveDirs() {
  forwardDir = Normalized(destPos - GetTransform()->Position());
  upDir = kUp;
  rightDir = Normalized(Cross(upDir, forwardDir));
}

void Com_MoveController::StepDirections() {
  Seperation();
  forwardDir = Normalized(destPos - GetTransform()->Position());
}

void Com_MoveController::Seperation() {
  if (!spawnController) return;
  const Vec3 own = GetTransform()->Position();
  Vec3 sum{};
  int count = 0;
  for (const Ref<SceneObject>& enemy : spawnController->localEnemyList) {
    if (!enemy || enemy == Owner()) continue;
    const Vec3 away = own - enemy->GetTransform()->Position();
    if (Length(away) >= avoidDist) continue;
    sum += Normalized(away);
    ++count;
  }
  // Neighbours on opposite sides cancel out to zero, and SetCurrentForward then keeps to the
  // goal's heading.
  avoidDir = count > 0 ? sum / static_cast<float>(count) : Vec3{};
}

void Com_MoveController::SetCurrentForward(float goal) {
  const float dt = Time::Delta();
  curSpeed = MoveTowards(curSpeed, goal, speedChangeSpeed * dt);
  // Avoidance replaces the heading to the goal instead of blending with it; the limited step below
  // is what keeps the change from being a jump.
  const Vec3 heading = SqrLength(avoidDir) > 0 ? avoidDir : forwardDir;
  curForward = MoveTowards(curForward, heading, curveSpeed * dt);
}

Task Com_MoveController::Moving(bool bentStart) {
  if (bentStart) SetMoveDirs();
  float dist = Distance(startPos, destPos);
  float timer = 0;
  float decelStrSpeed = 0;
  bool inZone = false;
  // A short move speeds up faster: with the defaults, a distance of 1 gives 0.5 seconds and any
  // distance from 2 up gives the full 1.
  curAccelTime = Clamp(dist / maxDist, 0.5f, 1.0f) * accelTime;
  float curDecelDist = decelDist;
  curMaxSpeed = maxMoveSpeed;
  // A move that would start inside the zone gets a smaller one, so that it still has a stretch to
  // speed up in. For a distance of 1.5 the zone shrinks to 0.75, and from rest the top speed
  // becomes 2 * 0.45 / 0.75 = 1.2.
  if (dist <= curDecelDist) {
    curDecelDist = dist * 0.5f;
    curMaxSpeed = GetChangedSpeed(curSpeed, curAccelTime, dist * 0.3f);
  }
  float dP = 1;
  if (bentStart) {
    curForward = curveRight = AngleAxis(Clamp(dist / maxDist, 0.0f, 1.0f) * maxCurveAngle, upDir) * forwardDir;
  }
  for (bool first = true;; first = false) {
    if (!first) {
      BeforeEndTest(dP);
      // dP is never set below 0.1, so a move ends within a tenth of its zone: 0.2 units for a zone
      // of 2.
      if (dP <= 0.1f) {
        // Cleared before the listeners run: one that starts a new move sets the flag again, and
        // clearing it later would mark that move as ended.
        moveStreamSet = false;
        onMoveEnd.Emit(this);
        EndMove();
        co_return;
      }
    }
    if (IsGamePaused()) {
      co_await NextFrame();
      continue;
    }
    StepDirections();
    timer += Time::Delta();
    float goal = 0;
    if (dist <= curDecelDist) {
      // A move of no length has no zone to cross: it ends at the next step.
      dP = curDecelDist > 0 ? Clamp(dist / curDecelDist, 0.1f, 1.0f) : 0.1f;
      // The speed on entering the zone is taken once; taking it at each step would apply dP to a
      // speed that it had already lowered.
      if (!inZone) decelStrSpeed = curSpeed;
      inZone = true;
      goal = decelStrSpeed * dP;
      OnSpeedPhase(EMoveControlState::Deceleration, dP);
    } else {
      const float f = curAccelTime > 0 ? Clamp(timer / curAccelTime, 0.0f, 1.0f) : 1.0f;
      // Reads curMaxSpeed at each step, so ChangeMaxSpeed works in the middle of an acceleration.
      goal = f * curMaxSpeed;
      OnSpeedPhase(EMoveControlState::Acceleration, f);
    }
    SetCurrentForward(goal);
    StepPose();
    dist = curDist = Distance(GetTransform()->Position(), Goal());
    co_await NextFrame();
  }
}

void Com_MoveController_01::StartRandomMove() {
  if (!spawnController) return LogWarning("{} has no spawner to wander in", Owner()->Name());
  StartMove(spawnController->GetRandMovePos());
}

void Com_MoveController_01::StepPose() {
  const Ref<Transform> own = GetTransform();
  const Vec3 position = own->Position();
  own->SetPosition(StepAlong(position, curForward, curSpeed * Time::Delta()));
}

void Com_MoveController_01::RotateStream() {
  const Ref<Transform> own = GetTransform();
  if (own->ChildCount() > 0) {
    const Ref<Transform> child = own->Child(0);
    child->SetLocalRotation(child->LocalRotation() * AngleAxis(rotateSpeed, kUp));
  }
  const Quat tilt = AngleAxis(SpeedShare() * maxSlopeAngle, rightDir);
  own->SetRotation(RotateTowards(own->Rotation(), tilt, slopeSpeed * Time::Delta()));
}

void Com_MoveController_02::OnSpeedPhase(EMoveControlState state, float value) {
  // The value falls from 1 to 0.1 through the zone, so with the defaults the turn speed rises from
  // 50 to 275 and is 175 halfway.
  if (state == EMoveControlState::Deceleration) rotateSpeed = Lerp(minRotSpeed, MaxRotSpeed, 1 - value);
  onMoveStateChanged.Emit(state, value);
}

void Com_MoveController_02::BeforeEndTest(float dP) {
  if (dP >= 0.5f || !onCloseToDest) return;
  // Emptied before the call, so that the handler may assign a new action without losing it.
  const Action close = std::exchange(onCloseToDest, nullptr);
  close();
}

namespace {

/// Turns the body towards a heading and flies it forward by one step.
void TurnAndFly(Transform& own, Vec3 heading, float degreesPerSecond, float speed) {
  const float dt = Time::Delta();
  own.SetRotation(TurnToward(own.Rotation(), heading, degreesPerSecond * dt));
  // Forward is read after the turn, so the body flies where it now faces and reaches a new heading
  // in an arc.
  own.SetPosition(StepAlong(own.Position(), own.Forward(), speed * dt));
}

}  // namespace

void Com_MoveController_02::StepPose() { TurnAndFly(*GetTransform(), curForward, rotateSpeed, curSpeed); }

void Com_MoveController_03::OnSpeedPhase(EMoveControlState state, float value) {
  if (state == EMoveControlState::Deceleration) rotateSpeed = Lerp(minRotSpeed, MaxRotSpeed, 1 - value);
}

void Com_MoveController_03::StepDirections() {
  // If the target is gone, destPos keeps its last known position and the flight goes on to there.
  if (target) destPos = target->Position();
  SetMoveDirs();
}

void Com_MoveController_03::StepPose() { TurnAndFly(*GetTransform(), forwardDir, rotateSpeed, curSpeed); }

void Com_MoveController_03::RotateStream() {
  const Ref<Transform> own = GetTransform();
  if (own->ChildCount() == 0) return;
  const Ref<Transform> child = own->Child(0);
  // The child's rotation is local, so the axis of the bank has to be brought into the body's space
  // first.
  const Quat bank = AngleAxis(SpeedShare() * maxSlopeAngle, own->InverseTransformDirection(forwardDir));
  child->SetLocalRotation(RotateTowards(child->LocalRotation(), bank, slopeSpeed * Time::Delta()));
}

}  // namespace quorva::games
