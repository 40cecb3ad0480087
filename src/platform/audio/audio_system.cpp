#include "platform/audio/audio_system.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"

namespace quorva {

AudioSystem::AudioSystem() { Scene::Current().On(Phase::Layout).Connect(this, &AudioSystem::Step); }

void AudioSystem::Step() {
  if (paused) return;
  AudioOutput* const output = AudioOutput::Current();
  const std::size_t frameCount = output ? output->FramesWanted() : 0;
  samples_.assign(frameCount * AudioOutput::kChannelCount, 0);
  const double seconds = output ? static_cast<double>(frameCount) / AudioOutput::kSampleRate : Time::UnscaledDelta();

  const Ref<Transform> ears = listeners.empty() ? nullptr : listeners.front()->GetTransform();
  for (const Ref<AudioSource> source : sources) source->Mix({seconds, samples_}, ears);

  for (float& sample : samples_) sample = Clamp(sample * volume, -1.0f, 1.0f);
  if (output) output->Play(samples_);
}

}  // namespace quorva
