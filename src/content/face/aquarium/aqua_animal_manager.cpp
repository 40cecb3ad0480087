/*
 * Joins an animal's animation to its movement and passes calls on to the companion that handles
 * them. A tracking request is stored, waits in a task until the animal plays MOVE, and only then
 * hands its target to the move controller and starts the stream. A deactivation stops that wait,
 * and the next activation begins it again from the stored request.
 */
#include "content/face/aquarium/aqua_animal_manager.h"

#include "content/face/aquarium/aqua_animal_animation_controller.h"
#include "content/face/aquarium/aqua_animal_move_controller.h"

namespace quorva::aquarium {

void AquaAnimalManager::Awake() {
  if (AnimationController) AnimationController->AnimalManager = Ref<AquaAnimalManager>(this);
  if (MoveController) MoveController->AnimalManager = Ref<AquaAnimalManager>(this);
  OriginAnchor = GetTransform()->Parent();
}

void AquaAnimalManager::OnEnable() {
  if (std::exchange(moveTaskKept_, false)) moveTask_ = StartTask(TargetTracking());
}

void AquaAnimalManager::OnDisable() {
  // Must be read before the stop, or a wait that was under way would not be noticed.
  moveTaskKept_ = moveTask_.IsRunning();
  moveTask_.Stop();
}

EAquaAnimalAnimState AquaAnimalManager::CurrentAnimationState() const {
  return AnimationController ? AnimationController->CurrentAnimState : EAquaAnimalAnimState::NONE;
}

void AquaAnimalManager::Set_AnimationState(EAquaAnimalAnimState state) { AnimationController->Set_Animation(state); }

void AquaAnimalManager::Set_AnimationParam(const std::string& paramName, float value) {
  AnimationController->Set_Parameter(paramName, value);
}

void AquaAnimalManager::Play_PathMove() { MoveController->StartAnimalMoveStream(); }

void AquaAnimalManager::Pause_PathMove() { MoveController->PauseMoveStream(); }

void AquaAnimalManager::Start_TargetTracking(Ref<Transform> target, Action onTrackingEnd, bool isOutro) {
  // One wait at a time: a new request replaces the pending one, whose end action is then not
  // passed on.
  moveTask_.Stop();
  moveTarget_ = target;
  onMoveEnd_ = std::move(onTrackingEnd);
  isOutroMove_ = isOutro;
  moveTaskKept_ = false;
  moveTask_ = StartTask(TargetTracking());
}

Task AquaAnimalManager::TargetTracking() {
  co_await Until([this] { return CurrentAnimationState() == EAquaAnimalAnimState::MOVE; });
  if (isOutroMove_) {
    MoveController->Set_OutroTarget(moveTarget_, onMoveEnd_);
  } else {
    MoveController->Set_PathTarget(moveTarget_, onMoveEnd_);
  }
  // Needed because setting a target starts nothing, and a stream that ran without a target has
  // already ended.
  MoveController->StartAnimalMoveStream();
  moveTask_ = {};
}

void AquaAnimalManager::Start_Interaction(Action onStart, Action onEnd) {
  const EAquaAnimalAnimState state = CurrentAnimationState();
  // `Start_InateractionAnim` itself turns down an animal that is already busy.
  if (state == EAquaAnimalAnimState::NONE || state == EAquaAnimalAnimState::INTRO) return;
  AnimationController->Start_InateractionAnim(std::move(onStart), std::move(onEnd));
}

}  // namespace quorva::aquarium
