/*
 * Turns a source's clip and one-shots into sound, one buffer at a time. Enabling puts the source
 * on the system's list, from which it is asked to mix; its voices add themselves to a buffer of
 * its own, the filter works on that, and the result goes into the shared block and the history.
 * Three flags decide whether there is sound and where the next start picks up; one-shots share the
 * pause but not the position.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/base/error.h"

namespace quorva {

void AudioSource::SetClip(AssetRef<AudioClip> clip) {
  if (clip == clip_) return;
  clip_ = std::move(clip);
  voice_.reset();
  playing_ = justPlaced_ = false;
}

void AudioSource::Play() {
  if (!clip_ || !IsActiveAndEnabled()) return;
  // A source that plays unpaused does not resume: it gets a new voice and so starts over.
  const bool resumes = justPlaced_ || (playing_ && paused_);
  if (!resumes) voice_.emplace(clip_);
  playing_ = true;
  paused_ = false;
}

void AudioSource::PlayOneShot(AssetRef<AudioClip> clip) {
  if (clip && IsActiveAndEnabled()) oneShots_.emplace_back(std::move(clip));
}

void AudioSource::Stop() {
  voice_.reset();
  oneShots_.clear();
  playing_ = paused_ = justPlaced_ = false;
}

void AudioSource::Pause() {
  if (IsPlaying()) paused_ = true;
}

void AudioSource::SetTime(float seconds) {
  if (!clip_) return;
  if (!voice_) voice_.emplace(clip_);
  voice_->Seek(seconds);
  justPlaced_ = true;
}

void AudioSource::OnEnable() {
  AudioSystem::Get().sources.push_back(this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  std::erase(AudioSystem::Get().sources, this);
  Stop();
  // A disabled source is mixed no more, so without this its last spectrum would stay readable.
  heard_.Clear();
}

bool AudioSource::Mix(const MixBlock& block, Ref<Transform> ears, bool first) {
  if (!IsPlaying()) {
    heard_.PushSilence();
    return false;
  }
  Vec2 gain(volume_ * (outputMixer ? outputMixer->VolumeOf(outputGroup) : 1));
  if (ears && spatialBlend > 0) gain *= Lerp(Vec2(1), SpatialGain(*ears), spatialBlend);

  own_.assign(block.samples.size(), 0);
  const MixBlock own{block.seconds, own_};
  if (playing_) {
    // Turns false at the clip's end, but the voice stays, so that `Time` keeps giving the clip's
    // length.
    playing_ = voice_->Mix(own, gain, loop);
    justPlaced_ = false;
  }
  for (auto shot = oneShots_.begin(); shot != oneShots_.end();) {
    shot = shot->Mix(own, gain, false) ? shot + 1 : oneShots_.erase(shot);
  }

  if (filter) Guarded("An audio filter", [&] { filter(own_, AudioOutput::kChannelCount); });
  // The first writes what the sum onto zeros would be: a zero added turns a negative zero positive.
  if (first) {
    for (std::size_t i = 0; i < own_.size(); ++i) block.samples[i] = own_[i] + 0.0f;
  } else {
    for (std::size_t i = 0; i < own_.size(); ++i) block.samples[i] += own_[i];
  }
  heard_.Push(own_);
  return true;
}

Vec2 AudioSource::SpatialGain(const Transform& ears) const {
  const Vec3 offset = ears.InverseTransformDirection(GetTransform()->Position() - ears.Position());
  const float distance = std::min(Length(offset), maxDistance);
  // With the default distances, 4 m gives 1 / 4, and anything beyond 500 m stays at 1 / 500.
  const float loudness = distance > minDistance ? Clamp01(minDistance / distance) : 1;
  const float side = Normalized(offset).x;
  // The nearer ear hears all of it; the farther one less, the more the sound comes from the side.
  return loudness * Vec2(std::sqrt(Clamp01(1 - side)), std::sqrt(Clamp01(1 + side)));
}

}  // namespace quorva
