/*
 * Coroutines that change the volume a little each frame. The source is tested again after each
 * wait, because it can be destroyed between frames, and onComplete runs in that case too.
 */
#include "core/util/audio_fades.h"

#include "platform/audio/audio_source.h"

namespace quorva::core::UtilFunctions {
namespace {

/// This frame's share of a fade; all of it for a fade of no length.
float FadeStep(float fadeTime) { return fadeTime > 0 ? Time::Delta() / fadeTime : 1; }

}  // namespace

Task AudioFadeOut(Ref<AudioSource> audioSource, float FadeTime, Action onComplete) {
  // Steps are shares of this volume, so a quiet source takes as long as a loud one: from 0.8 over
  // 2 seconds, a frame of 0.5 seconds removes 0.2.
  const float startVolume = audioSource ? audioSource->Volume() : 0;
  while (audioSource && audioSource->Volume() > 0) {
    audioSource->SetVolume(audioSource->Volume() - startVolume * FadeStep(FadeTime));
    co_await NextFrame();
  }
  if (audioSource) audioSource->Stop();
  onComplete();
}

Task AudioFadeIn(Ref<AudioSource> audioSource, float FadeTime, Action onComplete) {
  audioSource->Play();
  audioSource->SetVolume(0);
  while (audioSource && audioSource->Volume() < 1) {
    audioSource->SetVolume(audioSource->Volume() + FadeStep(FadeTime));
    co_await NextFrame();
  }
  onComplete();
}

}  // namespace quorva::core::UtilFunctions
