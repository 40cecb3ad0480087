/*
 * Keeps one audio source in line with the game's pause, its own deactivations and, if asked, an
 * animator. `Update` notes the playing time, which `OnEnable` restores, and corrects drift from
 * the animator.
 */
#include "shell/resources/game_audio.h"

#include "platform/base/log.h"

namespace quorva::shell {

void Game_Audio::Awake() {
  audioSource = GetComponent<AudioSource>();
  audioSource->playOnAwake = false;
}

void Game_Audio::OnEnable() {
  // Empty at the first activation, as `Update` has not run yet. The pause check follows, so a
  // sound resumed here is halted again if the game is paused.
  if (keepTime) {
    audioSource->SetTime(*keepTime);
    audioSource->Play();
  }
  if (IGamePause::Current) {
    IGamePause::Current->onChangePaused.Connect(this, &Game_Audio::SetAudioPause);
    SetAudioPause();
  }
  if (syncPending_) SetSyncTargetAnimator(syncAnimator);
}

void Game_Audio::OnDisable() {
  if (IGamePause::Current) IGamePause::Current->onChangePaused.DisconnectAll(this);
}

void Game_Audio::SetAudioPause() {
  if (IsPaused()) return audioSource->Pause();
  if (!audioSource->IsPlaying()) audioSource->Play();
}

void Game_Audio::SetSyncTargetAnimator(Ref<Animator> animator) {
  syncAnimator = animator;
  syncPending_ = true;
  audioSource->Pause();
  sync_.Stop();
  sync_ = StartTask(StartSync());
}

Task Game_Audio::StartSync() {
  co_await Until([this] { return AnimatorPhase() < 0.5f; });
  syncAnimClip = syncAnimator->CurrentState().clip;
  // With a clip of 4 s, a normalized time of 2.75 is phase 0.75 and waits; 3.1 is phase 0.1 and
  // starts the sound at 0.4 s.
  audioSource->SetTime(AnimatorPhase() * syncAnimClip->Length());
  audioSource->Play();
  syncPending_ = false;
}

float Game_Audio::AnimatorPhase() const { return Repeat(syncAnimator->CurrentState().normalizedTime, 1); }

void Game_Audio::Update() {
  constexpr float kLargestDrift = 0.1f;
  if (audioSource->IsPlaying()) {
    keepTime = audioSource->Time();
    const float expected = syncAnimClip && syncAnimator ? AnimatorPhase() * syncAnimClip->Length() : *keepTime;
    // Small differences are left alone, since each correction is a jump: against an expected 2 s,
    // 1.95 s stays and 1.85 s is moved.
    if (std::abs(expected - *keepTime) > kLargestDrift) {
      LogInfo("Audio Sync - {}", expected);
      audioSource->SetTime(expected);
    }
  }
  if (audioSource->Clip() && audioSource->Time() < audioSource->Clip()->Length()) return;
  onComplete.Emit();
  Destroy(Owner());
}

}  // namespace quorva::shell
