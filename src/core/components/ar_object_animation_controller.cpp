#include "core/components/ar_object_animation_controller.h"

#include "core/util/animation_events.h"

namespace quorva::core {

void ARObjectAnimationController::Awake() {
  constexpr const char* kEndEvent = "OnEndAnimation";
  audioSource = GetComponentInChildren<AudioSource>();
  animator = GetComponentInChildren<Animator>();
  if (!animator || !animator->Controller()) return;
  for (const AssetRef<AnimationClip>& clip : animator->Controller()->Clips()) {
    if (UtilFunctions::IsNeedAnimationEventAdd(clip, kEndEvent, clip->Name()))
      clip->AddEvent({kEndEvent, clip->Length()});
  }
}

void ARObjectAnimationController::SetAnimationState(int state, AssetRef<AudioClip> clip) {
  animator->SetInteger("State", state);
  audioSource->SetClip(std::move(clip));
  audioSource->Play();
  curState = state;
}

}  // namespace quorva::core
