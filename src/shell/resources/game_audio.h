#pragma once

#include <optional>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "shell/resources/game_pause.h"

namespace quorva::shell {

/// Looks after the sound beside it: follows the game's pause, goes on where it was after a deactivation, and
/// destroys its object at the clip's end, which a looping sound never reaches.
class Game_Audio final : public Behaviour {
 public:
  void SetAutoDestroy(bool destroy) { autoDestroy = destroy; }
  void SetCompletedAction(Action act) { onComplete.Connect(std::move(act)); }

  /// Keeps the sound in step with the animator's clip, from when that is next in its first half.
  void SetSyncTargetAnimator(Ref<Animator> animator);
  bool IsPaused() const { return IGamePause::IsGamePaused(); }

  bool autoDestroy = false;  ///< Says that the sound does not loop.

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void SetAudioPause();
  Task StartSync();
  float AnimatorPhase() const;

  Ref<AudioSource> audioSource;
  Ref<Animator> syncAnimator;
  AssetRef<AnimationClip> syncAnimClip;
  std::optional<float> keepTime;
  TaskHandle sync_;
  bool syncPending_ = false;
  Signal<> onComplete;

  QUORVA_DESCRIBE(Game_Audio, Behaviour, Fields(autoDestroy));
};

}  // namespace quorva::shell
