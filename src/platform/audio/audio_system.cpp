#include "platform/audio/audio_system.h"

#include <algorithm>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"

namespace quorva {
namespace {

constexpr std::size_t kBufferSamples = AudioOutput::kBufferLength * AudioOutput::kChannelCount;

}  // namespace

AudioSystem::AudioSystem() { Scene::Current().On(Phase::Layout).Connect(this, &AudioSystem::Step); }

void AudioSystem::Step() {
  if (paused) return;
  const std::size_t bufferCount = BuffersDue();
  // Not cleared: the first source to sound in a buffer writes it, and a buffer in which none does is zeroed then.
  samples_.resize(bufferCount * kBufferSamples);
  for (std::size_t i = 0; i < bufferCount; ++i) {
    MixBuffer(std::span(samples_).subspan(i * kBufferSamples, kBufferSamples));
  }
  if (AudioOutput* const output = AudioOutput::Current(); output && bufferCount > 0) output->Play(samples_);
}

std::size_t AudioSystem::BuffersDue() {
  if (AudioOutput* const output = AudioOutput::Current()) {
    unheard_ = 0;
    return output->FramesWanted() / AudioOutput::kBufferLength;
  }
  unheard_ += Time::UnscaledDelta() * double{AudioOutput::kSampleRate};
  const auto count = static_cast<std::size_t>(unheard_ / AudioOutput::kBufferLength);
  unheard_ -= static_cast<double>(count * AudioOutput::kBufferLength);
  return count;
}

void AudioSystem::MixBuffer(std::span<float> samples) {
  const MixBlock block{static_cast<double>(AudioOutput::kBufferLength) / AudioOutput::kSampleRate, samples};
  const Ref<Transform> ears = listeners.empty() ? nullptr : listeners.front()->GetTransform();
  // A filter may enable or disable sources.
  mixing_.assign(sources.begin(), sources.end());
  bool sounds = false;
  for (const Ref<AudioSource> source : mixing_) {
    if (source && source->IsActiveAndEnabled()) sounds = source->Mix(block, ears, !sounds) || sounds;
  }
  if (!sounds) std::ranges::fill(samples, 0.0f);
  // Where nothing plays the buffer is zeros, and so would their product with the volume: the history
  // takes silence, which once it holds nothing else is not written again.
  if (!sounds && mixing.IsEmpty()) return heard.PushSilence();
  mixing.Emit(block);
  const float gain = volume;
  for (float& sample : samples) sample = Clamp(sample * gain, -1.0f, 1.0f);
  heard.Push(samples);
}

}  // namespace quorva
