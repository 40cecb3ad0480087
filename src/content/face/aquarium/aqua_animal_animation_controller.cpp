/*
 * Turns requests for an animal state into animator parameters and runs one interaction at a time.
 * Starting one halts the path, puts a random clip in the slot and fires the trigger; an event at
 * the clip's end then returns the animal to MOVE and sets the path going again. The stored current
 * state ties these steps together: it drops repeated requests and keeps a second interaction out.
 */
#include "content/face/aquarium/aqua_animal_animation_controller.h"

#include <cmath>

#include "content/face/aquarium/aqua_animal_manager.h"
#include "core/util/animation_events.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/base/random.h"

namespace quorva::aquarium {
namespace {

constexpr const char* kStateParameter = "State";
constexpr const char* kInteractionSlot = "InteractionAnim";
constexpr const char* kInteractionEnd = "End_InteractionAnim";

}  // namespace

void AquaAnimalAnimationController::Awake() {
  animator_ = GetComponent<Animator>();
  if (animator_ && animator_->Controller()) {
    overrideController_ = MakeAsset<AnimatorOverrideController>(animator_->Controller());
    overrideController_->SetName("OverrideRunTimeController");
    animator_->SetController(overrideController_);
  }
  AddInteractionEndEvents();
}

void AquaAnimalAnimationController::OnEnable() {
  // An interaction cut off by a deactivation is ended here; left at INTERACTION, the state would
  // refuse each later one.
  if (CurrentAnimState == EAquaAnimalAnimState::INTERACTION) End_InteractionAnim();
}

void AquaAnimalAnimationController::AddInteractionEndEvents() {
  for (const AssetRef<AnimationClip>& clip : InteractionAnimClips) {
    const std::string name = clip ? clip->Name() : std::string();
    // A clip is shared, so one that an earlier animal marked keeps its one event.
    if (!core::UtilFunctions::IsNeedAnimationEventAdd(clip, kInteractionEnd, name)) continue;
    clip->AddEvent({kInteractionEnd, clip->Length()});
  }
}

void AquaAnimalAnimationController::Set_Animation(EAquaAnimalAnimState state) {
  // The move stream asks for a state in each swimming frame, so a repeat must not send "State"
  // through 0 again.
  if (state == CurrentAnimState) return;
  if (animator_) animator_->SetInteger(kStateParameter, 0);
  CurrentAnimState = state;
  if (animator_ && state != EAquaAnimalAnimState::INTERACTION) {
    animator_->SetInteger(kStateParameter, static_cast<int>(state));
  }
}

void AquaAnimalAnimationController::Set_Parameter(const std::string& name, float value) {
  if (animator_) animator_->SetFloat(name, value);
}

void AquaAnimalAnimationController::Start_InateractionAnim(Action onStart, Action onEnd) {
  // On refusal neither action runs. An empty list must stop here, as `size() - 1` would wrap
  // round.
  if (CurrentAnimState == EAquaAnimalAnimState::INTERACTION || InteractionAnimClips.empty()) return;
  onStart();
  onInteractionEnd = std::move(onEnd);
  if (AnimalManager) AnimalManager->Pause_PathMove();
  // Rounding to the nearest, halves to even, favours the inner clips: with three, the middle one half of the time.
  const float pick = Random::Range(0.0f, static_cast<float>(InteractionAnimClips.size() - 1));
  const auto index = static_cast<std::size_t>(std::nearbyint(pick));
  const AssetRef<AnimationClip>& clip = InteractionAnimClips.at(index);
  if (clip) {
    clip->legacy = false;
    // The clip must be in its slot before the trigger fires. A null clip leaves the slot as it
    // was.
    if (overrideController_) overrideController_->SetClip(kInteractionSlot, clip);
  }
  if (animator_) animator_->SetTrigger(kInteractionSlot);
  Set_Animation(EAquaAnimalAnimState::INTERACTION);
}

void AquaAnimalAnimationController::End_InteractionAnim() {
  Set_Animation(EAquaAnimalAnimState::MOVE);
  if (AnimalManager) AnimalManager->Play_PathMove();
  onInteractionEnd();
}

// MOVE is also what the manager's `TargetTracking` waits for before it lets the animal swim.
void AquaAnimalAnimationController::End_IntroAnimation() { Set_Animation(EAquaAnimalAnimState::MOVE); }

}  // namespace quorva::aquarium
