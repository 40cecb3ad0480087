/*
 * Files one sound for each animation key and plays them through a single audio source, so a new
 * sound replaces the one before it. A stop fades the source out in a task kept in fadeOut_, which
 * a later start or stop has to end before it touches the source.
 */
#include "content/animals/motion/animal_audio_controller.h"

#include "core/util/audio_fades.h"

namespace quorva::animals {

void AnimalAudioController::Awake() {
  audioSource = GetComponent<AudioSource>();
  if (audioSource) return;
  audioSource = AddComponent<AudioSource>();
  audioSource->playOnAwake = false;
}

void AnimalAudioController::Add_AudioClip(const std::string& motionName, const AnimationInfo& info) {
  if (info.audioClip) addedClipsByAnimKey.try_emplace(info.Key(motionName), info.audioClip);
}

void AnimalAudioController::Start_Sound(const std::string& animKey) {
  audioSource->Stop();
  const auto sound = addedClipsByAnimKey.find(animKey);
  if (sound == addedClipsByAnimKey.end()) return;
  // A fade still under way would go on lowering the new sound, so it ends before the volume goes
  // back to 1.
  fadeOut_.Stop();
  audioSource->SetClip(sound->second);
  audioSource->SetVolume(1);
  audioSource->Play();
}

void AnimalAudioController::Stop_CurrentSound(float fadeOutTime) {
  if (!audioSource->Clip()) return;
  fadeOut_.Stop();
  const Action restore(audioSource,
                       [source = audioSource, volume = audioSource->Volume()] { source->SetVolume(volume); });
  fadeOut_ = StartTask(core::UtilFunctions::AudioFadeOut(audioSource, fadeOutTime, restore));
}

void AnimalAudioController::SetPause(bool isPause) { isPause ? audioSource->Pause() : audioSource->UnPause(); }

}  // namespace quorva::animals
