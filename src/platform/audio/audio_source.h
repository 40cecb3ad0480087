#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/sound_history.h"
#include "platform/audio/voice.h"
#include "platform/scene/behaviour.h"

namespace quorva {

/// Plays a clip from its object's place. Disabling it stops it. It keeps real time, whatever the time scale.
class AudioSource final : public Behaviour {
 public:
  const AssetRef<AudioClip>& Clip() const { return clip_; }
  /// Another clip stops the present one.
  void SetClip(AssetRef<AudioClip> clip);

  /// Held to 0..1.
  float Volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = Clamp01(volume); }

  /// Starts from the beginning, or else from where it was paused or has just been placed by `SetTime`.
  /// Does nothing without a clip, or while disabled.
  void Play();
  /// Plays a clip once, over whatever else this source plays.
  void PlayOneShot(AssetRef<AudioClip> clip);
  /// Also ends the one-shots, and goes back to the beginning.
  void Stop();
  void Pause();
  void UnPause() { paused_ = false; }

  /// The spectrum of what this source played last, after its filter, as `SoundHistory::Spectrum` measures it.
  /// Silence while it does not play.
  void GetSpectrum(std::span<float> bins, int channel, FftWindow window) const {
    heard_.Spectrum(bins, channel, window);
  }

  /// False while paused.
  bool IsPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

  /// The position in the clip, in seconds. After playing to the end it stays at the clip's length.
  float Time() const { return voice_ ? static_cast<float>(voice_->Position()) : 0; }
  void SetTime(float seconds);

  bool playOnAwake = true;  ///< Whenever it is enabled.
  bool loop = false;
  /// From 0, flat, to 1, panned and faded by its place relative to the listener.
  float spatialBlend = 0;
  /// In metres: within the first it is at full volume, then it fades as 1 / distance, but only up to the second.
  float minDistance = 1;
  float maxDistance = 500;
  /// Without a mixer, or when it has no such group, the source goes straight to the output.
  AssetRef<AudioMixer> outputMixer;
  std::string outputGroup;

  /// Called with each buffer that this source plays, after its volume, group and place are applied and before it is
  /// mixed: `AudioOutput::kBufferLength` frames of interleaved samples, and their channel count. What it leaves in
  /// the samples is what is heard. It runs on the main thread, inside the mixing of a frame, so it must not block; it
  /// is not called while the source is silent (stopped, paused or disabled).
  Callback<void(std::span<float> samples, int channelCount)> filter;

 private:
  friend class AudioSystem;

  void AfterLoad() { SetVolume(volume_); }
  void OnEnable() override;
  void OnDisable() override;

  /// Adds what it plays in the block, or, `first` to sound in it, writes it there, the block's samples not yet
  /// written; false where it is silent and touches nothing.
  bool Mix(const MixBlock& block, Ref<Transform> ears, bool first);
  Vec2 SpatialGain(const Transform& ears) const;

  AssetRef<AudioClip> clip_;
  float volume_ = 1;
  std::optional<Voice> voice_;
  std::vector<Voice> oneShots_;
  std::vector<float> own_;  ///< What it plays in the present buffer, before it is added to the mix.
  SoundHistory heard_;
  bool playing_ = false;
  bool paused_ = false;
  bool justPlaced_ = false;  ///< Nothing has been played since `SetTime`.

  QUORVA_DESCRIBE(AudioSource, Behaviour,
                  Fields(clip_, volume_, playOnAwake, loop, spatialBlend, minDistance, maxDistance, outputMixer,
                         outputGroup),
                  Methods(Play, Stop, Pause, UnPause, SetVolume));
};

}  // namespace quorva
