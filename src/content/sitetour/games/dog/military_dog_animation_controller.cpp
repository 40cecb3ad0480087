/*
 * Connects the scenario's requested states to the dog's animator and reports clip starts and ends
 * back. SetAnimState writes the state to the animator; the clip's events then return through
 * OnStartAnim and OnEndAnim, which call the two notify callbacks.
 */
#include "content/sitetour/games/dog/military_dog_animation_controller.h"

#include "content/sitetour/trail/animation/animation_event_controller.h"
#include "platform/base/random.h"
#include "platform/scene/show.h"

namespace quorva::games {

void MilitaryDogAnimationController::Awake() {
  animEventController = GetComponent<trail::AnimationEventController>();
  if (!animEventController) return LogError("The dog has no animation-event controller");
  animEventController->Initialize();
  animator = animEventController->GetAnimator();
  // Keeps the animator's current state and parameters while the dog is inactive, so showing it
  // again does not start it over.
  if (animator) animator->keepStateWhenInactive = true;
  animEventController->startAnimEvent.Connect(this, &MilitaryDogAnimationController::OnStartAnim);
  animEventController->endAnimEvent.Connect(this, &MilitaryDogAnimationController::OnEndAnim);
}

void MilitaryDogAnimationController::SetAnimState(EDogAnimState animState) {
  curAnimState = animState;
  PlayAnimation();
}

void MilitaryDogAnimationController::PlayAnimation() {
  if (animator) animator->SetInteger("State", static_cast<int>(curAnimState));
  RestartRandomAct();
}

void MilitaryDogAnimationController::RestartRandomAct() {
  coRandomAct.Stop();
  coRandomAct = {};
  if (curAnimState != EDogAnimState::Idle && Owner()->ActiveInHierarchy()) coRandomAct = StartTask(RandomAct());
}

void MilitaryDogAnimationController::ResetAnim() {
  // Jumps the animator without touching curAnimState, so the caller still has to request Intro
  // through SetAnimState, as ResetScenario does.
  if (animator) animator->Play("Intro");
}

std::optional<DiscAnimData> MilitaryDogAnimationController::GetDiscAnimData(int level) const {
  if (level < 0 || level >= static_cast<int>(discAnimDatas.size())) return std::nullopt;
  // The record is copied, but its destPose still refers to the live transform, so a holder of the
  // copy can follow the moving catch.
  return discAnimDatas[level];
}

void MilitaryDogAnimationController::SetActiveAnimDisc(int isActive) {
  SetShown(animDisc, isActive == 1);
  SetShown(playerDisc, isActive != 1);
}

Task MilitaryDogAnimationController::RandomAct() {
  while (true) {
    co_await Seconds(actTimeTerm);
    const int act = Random::Range(0, 3);
    // Going round again is harmless without an animator, since the loop begins with the wait. A
    // draw of 0 plays no act.
    if (!animator) continue;
    animator->SetInteger("Rand", act);
    if (act != 0) animator->SetTrigger("Action");
  }
}

void MilitaryDogAnimationController::OnStartAnim(const std::string& animName) {
  if (animName == "Idle") return RestartRandomAct();
  // Passes the requested state, not the clip's name.
  onStartAnimationNotify(curAnimState);
}

void MilitaryDogAnimationController::OnEndAnim(const std::string& animName) {
  const EDogAnimState ended = ParseEnum<EDogAnimState>(animName).value_or(curAnimState);
  // Idle is set before the callback because the callback may request the next state, such as Outro
  // after the third catch; in the other order Idle would overwrite it.
  curAnimState = EDogAnimState::Idle;
  PlayAnimation();
  onEndAnimationNotify(ended);
}

}  // namespace quorva::games
