#pragma once

#include "content/face/aquarium/aqua_animal_states.h"
#include "platform/scene/behaviour.h"

namespace quorva::aquarium {

class AquaAnimalManager;

/// Steers the animal in every frame: toward its target, turning, speeding up and slowing down, then settling on the
/// target's orientation and riding along with it.
///
/// Speeds are distances per frame, not per second, times `moveFactor` and the animal's scale. The eleven tuning values
/// come from the package's move record, by name.
/// It only refers to its target and to the animal's parts.
class AquaAnimal_MoveController final : public Behaviour {
 public:
  void StartAnimalMoveStream();
  void PauseMoveStream();
  void StopAnimalMoveStream() { PauseMoveStream(); }

  /// Neither restarts the stream.
  void Set_PathTarget(Ref<Transform> target, Action onEnd);
  void Set_OutroTarget(Ref<Transform> target, Action onEnd);

  Ref<SceneObject> AnimalFigure() const { return m_AnimalFigure; }
  Ref<SceneObject> Target() const { return m_Target; }
  EAquaAnimalMoveState MoveState() const { return m_animalStatus; }
  float Distance() const { return distance; }
  float CurrentMoveSpeed() const { return currentMoveSpeed; }

  Ref<AquaAnimalManager> AnimalManager;  ///< Set by the manager when it wakes.

  float currentRotateSpeed = 1;
  float maxMoveSpeed = 0.6f;
  float minMoveSpeed = 0.1f;
  float defaultMoveSpeed = 0.25f;
  float maxRotateSpeed = 1.5f;
  float decelerationSpeed = 0.3f;
  float accelerationSpeed = 0.1f;
  float referenceAngle = 10;
  float referenceDistance = 0.1f;
  float decelerationDistance = 3;
  float accelerationDistance = 3;
  float moveFactor = 1;

 private:
  void Awake() override;
  void OnEnable() override;

  Task MoveStream();
  void SetTarget(EAquaAnimalMoveState mode, Ref<Transform> target, Action onEnd);
  void Arrive(Ref<Transform> target);
  enum class Run { TurnedAway, Started, Going };
  /// A run is a straight approach: one that turns away from the goal by more than `referenceAngle` slows down and
  /// ends, and the next straight step starts another, speeding up from where it is.
  Run FollowRun(float angle, Vec3 next, Vec3 goal);
  void TargetSpeed(float angle, Vec3 next, Vec3 goal);
  void OutroSpeed(float angle, Vec3 next, Vec3 goal);
  void Decelerate();
  void Accelerate(float share);
  void SetAnimation(EAquaAnimalAnimState state) const;

  Action onEndTargetMove;
  bool isMoveStreamOn = false;
  bool isMovePause = false;
  EAquaAnimalMoveState m_animalStatus = EAquaAnimalMoveState::Intro;
  TaskHandle stream_;
  float currentMoveSpeed = 0;
  float relativeRefDistance = 0;
  float relativeDecelDistance = 0;
  float relativeAccelDistance = 0;
  float accelStartMoveSpeed = 0;
  float currentAccelDestSpeed = 0;
  float decelStartMoveSpeed = 0;
  float currentDecelDestSpeed = 0;
  float distance = 0;  ///< To the target, after the last step.
  float runLength_ = 0;
  bool accelerating_ = false;
  bool arrived_ = false;
  Ref<SceneObject> m_AnimalFigure;
  Ref<SceneObject> m_Target;

  QUORVA_DESCRIBE(AquaAnimal_MoveController, Behaviour,
                  Fields(AnimalManager, currentRotateSpeed, maxMoveSpeed, minMoveSpeed, defaultMoveSpeed,
                         maxRotateSpeed, decelerationSpeed, accelerationSpeed, referenceAngle, referenceDistance,
                         decelerationDistance, accelerationDistance, moveFactor),
                  FieldAs("AnimalFigure", m_AnimalFigure),
                  Methods(StartAnimalMoveStream, PauseMoveStream, StopAnimalMoveStream));
};

/// A plainer steering for an animal: in each physics step it turns toward its target and swims forward, slowing down
/// while a new target lies far to one side. An interaction target, while set, goes before the path target.
/// It only refers to its targets.
class AquaAnimalMoveController final : public Behaviour {
 public:
  void Start_Move(Ref<Transform> pathTarget);
  void Set_InteractionTarget(Ref<Transform> target, Action onInteractionStart, Action onInteractionEnd);
  void End_Interaction() { InteractionTarget = nullptr; }

  float CurrentSpeed() const { return currentSpeed; }

  float RotateSpeed = 3;
  float minSpeed = 1;
  float maxSpeed = 3;
  float diffThreshold = 0.01f;
  Ref<Transform> PathTarget;
  Ref<Transform> InteractionTarget;
  Action onPathTargetReached;

 private:
  void FixedUpdate() override;
  void OnDisable() override { moving_ = false; }

  float currentSpeed = 0;
  bool isTargetChanged = true;
  bool moving_ = false;
  Ref<Transform> currentTarget_;
  Action onInteractionTargetReached;

  QUORVA_DESCRIBE(AquaAnimalMoveController, Behaviour,
                  Fields(RotateSpeed, minSpeed, maxSpeed, diffThreshold, PathTarget, InteractionTarget),
                  Methods(End_Interaction));
};

}  // namespace quorva::aquarium
