#include "platform/audio/voice.h"

#include "platform/audio/audio_output.h"

namespace quorva {

void Voice::Seek(double seconds) { position_ = seconds > 0 ? std::min(seconds, clip_->Data().Duration()) : 0; }

bool Voice::Mix(const MixBlock& block, Vec2 gain, bool loop) {
  AddTo(block.samples, gain, loop);
  lastGain_ = gain;

  const double length = clip_->Data().Duration();
  position_ += block.seconds;
  position_ = loop ? std::fmod(position_, length) : std::min(position_, length);
  return position_ < length;
}

void Voice::AddTo(std::span<float> samples, Vec2 gain, bool loop) const {
  const Sound& sound = clip_->Data();
  const float* const data = sound.samples.data();
  const auto channels = static_cast<std::size_t>(sound.channelCount);
  const std::size_t count = sound.FrameCount();
  // A mono frame sounds on both sides. Past the end there is silence, or, looping, the beginning again.
  const auto frameAt = [&](std::size_t index) {
    if (index >= count) {
      if (!loop) return Vec2(0);
      index %= count;
    }
    const float* const frame = data + index * channels;
    return Vec2(frame[0], frame[channels - 1]);
  };
  const std::size_t frameCount = samples.size() / AudioOutput::kChannelCount;
  const double start = position_ * sound.sampleRate;
  const double step = static_cast<double>(sound.sampleRate) / AudioOutput::kSampleRate;
  const Vec2 from = lastGain_.value_or(gain);
  for (std::size_t i = 0; i < frameCount; ++i) {
    const double place = start + static_cast<double>(i) * step;
    const auto index = static_cast<std::size_t>(place);
    const Vec2 frame =
        LerpUnclamped(frameAt(index), frameAt(index + 1), static_cast<float>(place - static_cast<double>(index)));
    // A gain that jumped from block to block would crackle during a fade.
    const Vec2 ramp = LerpUnclamped(from, gain, static_cast<float>(i + 1) / frameCount);
    samples[2 * i] += frame.x * ramp.x;
    samples[2 * i + 1] += frame.y * ramp.y;
  }
}

}  // namespace quorva
