#pragma once

#include "platform/base/enum.h"
#include "platform/base/signal.h"
#include "platform/scene/behaviour.h"

namespace quorva::shell {
class SoundEventController;
}

namespace quorva::games {

class EnemySpawnController;

QUORVA_ENUM(EMoveControlState, Acceleration, Deceleration);

/// Flies an enemy from where it is to a point or a node: it speeds up, slows down in a zone before the end, starts
/// on a bent heading and steers away from other enemies close by. Nothing moves while the game is paused. The
/// variants differ in how they head, turn and tilt; this base only holds what they share.
/// Each sits on the enemy that it flies and makes nothing; it only refers to its target.
class Com_MoveController : public Behaviour {
 public:
  void StartMove(Ref<Transform> moveTarget);
  void StartMove(Vec3 targetPos);
  /// Joins the spawner, and draws its cruise speed within `moveSpeedOffset` of the authored one.
  void Initialize(Ref<EnemySpawnController> spawner);
  virtual void EndMove();

  bool IsMoving() const { return moveStreamSet; }

  Ref<EnemySpawnController> spawnController;
  Signal<Ref<Com_MoveController>> onMoveEnd;
  Signal<EMoveControlState, float> onMoveStateChanged;

  float rotateSpeed = 1;
  float curveSpeed = 10;
  float maxCurveAngle = 60;
  Ref<Transform> target;
  Vec3 startPos{};
  Vec3 destPos{};
  Vec3 forwardDir = kForward;
  Vec3 rightDir = kRight;
  Vec3 upDir = kUp;
  float maxMoveSpeed = 4;
  float moveSpeedOffset = 2;
  float speedChangeSpeed = 4;
  float decelDist = 2;
  float accelTime = 1;
  float maxDist = 2;
  float avoidDist = 1;
  float curSpeed = 0;
  float curDist = 0;
  float curAccelTime = 0;
  float curMaxSpeed = 0;
  Vec3 curForward = kForward;
  Vec3 curveRight{};
  Vec3 avoidDir{};

 protected:
  void Awake() override;
  void Start() override { curForward = GetTransform()->Forward(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  virtual Task MoveStream();
  virtual void RotateStream() {}
  virtual void Seperation();
  virtual float GetChangedSpeed(float v0, float t, float dist) { return 2 * v0 + 2 * dist / t; }
  virtual void SetCurrentForward(float goal);
  virtual void SetMoveDirs();

  /// The routine that the moving variants share; `bentStart` sets the directions and bends the first heading.
  Task Moving(bool bentStart);
  /// What a variant does with the speed phase of a step: `value` is the deceleration progress in the zone, else the
  /// share of the acceleration done.
  virtual void OnSpeedPhase(EMoveControlState /*state*/, float /*value*/) {}
  /// Before each later step, paused or not.
  virtual void BeforeEndTest(float /*dP*/) {}
  /// The first step of a regular step: avoidance and the heading to the goal.
  virtual void StepDirections();
  /// Turns and moves the body by one step.
  virtual void StepPose() {}
  virtual Vec3 Goal() const { return destPos; }
  /// The share of its top speed that the enemy flies at; 0 without a top speed.
  float SpeedShare() const { return curMaxSpeed != 0 ? curSpeed / curMaxSpeed : 0; }

  Ref<shell::SoundEventController> sfxEventController;

 private:
  void Begin();

  TaskHandle moveStream;
  bool moveStreamSet = false;
  bool hadTarget = false;

  QUORVA_DESCRIBE(Com_MoveController, Behaviour,
                  Fields(rotateSpeed, curveSpeed, maxCurveAngle, target, maxMoveSpeed, moveSpeedOffset,
                         speedChangeSpeed, decelDist, accelTime, maxDist, avoidDist),
                  Methods(EndMove));
};

/// The wandering saucer: glides along its heading without turning, spins its first child and tilts into its motion.
class Com_MoveController_01 final : public Com_MoveController {
 public:
  /// To a point of the spawner's wander area; without a spawner there is none, and it stays.
  void StartRandomMove();

  float slopeSpeed = 1;
  float maxSlopeAngle = 20;

 private:
  Task MoveStream() override { return Moving(true); }
  void RotateStream() override;
  void StepPose() override;

  QUORVA_DESCRIBE(Com_MoveController_01, Com_MoveController, Fields(slopeSpeed, maxSlopeAngle),
                  Methods(StartRandomMove));
};

/// The darting kinds: turn the body towards the heading and fly forward, turning faster as they close in. Reports
/// its speed phase each step, and once per assignment of `onCloseToDest` that less than half of its zone remains.
class Com_MoveController_02 final : public Com_MoveController {
 public:
  void ChangeMaxSpeed(float maxSpeed) { curMaxSpeed = maxSpeed; }

  Action onCloseToDest;
  float minRotSpeed = 50;
  float MaxRotSpeed = 300;

 private:
  Task MoveStream() override { return Moving(true); }
  void OnSpeedPhase(EMoveControlState state, float value) override;
  void BeforeEndTest(float dP) override;
  void StepPose() override;

  QUORVA_DESCRIBE(Com_MoveController_02, Com_MoveController, Fields(minRotSpeed, MaxRotSpeed), Methods(ChangeMaxSpeed));
};

/// Follows a node that may move, without avoidance, and banks its first child.
class Com_MoveController_03 final : public Com_MoveController {
 public:
  float slopeSpeed = 1;
  float maxSlopeAngle = 20;
  float minRotSpeed = 50;
  float MaxRotSpeed = 300;

 private:
  Task MoveStream() override { return Moving(false); }
  void RotateStream() override;
  void OnSpeedPhase(EMoveControlState state, float value) override;
  void StepDirections() override;
  void StepPose() override;
  Vec3 Goal() const override { return target ? target->Position() : destPos; }

  QUORVA_DESCRIBE(Com_MoveController_03, Com_MoveController,
                  Fields(slopeSpeed, maxSlopeAngle, minRotSpeed, MaxRotSpeed));
};

}  // namespace quorva::games
