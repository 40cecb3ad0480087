#pragma once

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"

namespace quorva::core {

/// Plays numbered animation states, each with a sound, and reports the end of each clip.
class ARObjectAnimationController final : public Behaviour {
 public:
  /// Sets the animator's parameter "State".
  void SetAnimationState(int state, AssetRef<AudioClip> clip);

  /// Called by the event that it adds to the end of every clip.
  void OnEndAnimation() { Callback<void(int)>{onEndAnimation}(curState); }

  Callback<void(int state)> onEndAnimation;

 private:
  void Awake() override;

  Ref<AudioSource> audioSource;
  Ref<Animator> animator;
  int curState = -1;

  QUORVA_DESCRIBE(ARObjectAnimationController, Behaviour, Methods(OnEndAnimation));
};

}  // namespace quorva::core
