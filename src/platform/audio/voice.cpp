#include "platform/audio/voice.h"

#include "platform/audio/audio_output.h"

namespace quorva {
namespace {

/// A mono frame sounds on both sides.
Vec2 FrameAt(const Sound& sound, std::size_t index, bool loop) {
  const std::size_t count = sound.FrameCount();
  if (index >= count && !loop) return Vec2(0);
  const float* const frame = &sound.samples[index % count * sound.channelCount];
  return {frame[0], frame[sound.channelCount - 1]};
}

}  // namespace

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
  const std::size_t frameCount = samples.size() / AudioOutput::kChannelCount;
  const double step = static_cast<double>(sound.sampleRate) / AudioOutput::kSampleRate;
  for (std::size_t i = 0; i < frameCount; ++i) {
    const double place = position_ * sound.sampleRate + static_cast<double>(i) * step;
    const auto index = static_cast<std::size_t>(place);
    const Vec2 frame = LerpUnclamped(FrameAt(sound, index, loop), FrameAt(sound, index + 1, loop),
                                     static_cast<float>(place - static_cast<double>(index)));
    // A gain that jumped from block to block would crackle during a fade.
    const Vec2 ramp = LerpUnclamped(lastGain_.value_or(gain), gain, static_cast<float>(i + 1) / frameCount);
    samples[2 * i] += frame.x * ramp.x;
    samples[2 * i + 1] += frame.y * ramp.y;
  }
}

}  // namespace quorva
