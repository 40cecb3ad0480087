#include "core/components/sequencers.h"

namespace quorva::core {

Task UnityEvnetWrapperListExcutor::FireInTurn() {
  for (const UnityEventWrapper& wrapper : unityEvents) {
    co_await Seconds(wrapper.delay);
    wrapper.unityEvent.Emit();
  }
}

void Active_control::OnEnable() {
  StartTask(ShowEffect());
  if (DisableOnStart) DisableOnStart->SetActive(false);
}

Task Active_control::ShowEffect() {
  SetLooping(true);
  co_await Seconds(loopDuration);
  SetLooping(false);
  if (DisableOnEnd) DisableOnEnd->SetActive(false);
}

void Active_control::SetLooping(bool looping) {
  startEffect->SetActive(looping);
  loopEffect->SetActive(looping);
  EndEffect->SetActive(!looping);
}

}  // namespace quorva::core
