#include "platform/audio/voice.h"

#include <algorithm>
#include <cmath>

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
  const auto channels = static_cast<std::ptrdiff_t>(sound.channelCount);
  const std::ptrdiff_t right = channels - 1;  // A mono frame sounds on both sides.
  const auto count = static_cast<std::ptrdiff_t>(sound.FrameCount());
  // Past the end there is silence, or, looping, the beginning again.
  const auto frameAt = [&](std::ptrdiff_t index) {
    if (index >= count) {
      if (!loop) return Vec2(0);
      index %= count;
    }
    const float* const frame = data + index * channels;
    return Vec2(frame[0], frame[right]);
  };
  // Signed counts throughout: an unsigned one converts to and from floating point by a branch and several steps,
  // and every value here is far below the sign bit, so each conversion gives the same number.
  const auto frameCount = static_cast<std::ptrdiff_t>(samples.size() / AudioOutput::kChannelCount);
  const auto frames = static_cast<float>(frameCount);
  const double start = position_ * sound.sampleRate;
  const double step = static_cast<double>(sound.sampleRate) / AudioOutput::kSampleRate;
  // A gain that jumped from block to block would crackle during a fade. Held here, not read through the block's
  // memory, which the loop writes.
  const Vec2 from = lastGain_.value_or(gain), rise = gain - from;
  float* const out = samples.data();
  const auto add = [from, rise, frames, out](std::ptrdiff_t i, Vec2 frame) {
    const Vec2 ramp = from + rise * (static_cast<float>(i + 1) / frames);
    out[2 * i] += frame.x * ramp.x;
    out[2 * i + 1] += frame.y * ramp.y;
  };
  std::ptrdiff_t i = 0;
  if (step == 1 && start == std::floor(start)) {
    // At the output's rate, starting on one of the clip's frames, each sample is a frame of the clip: none lies
    // between two to be weighed (a streamed clip, which its filter fills, plays so).
    const auto first = static_cast<std::ptrdiff_t>(start);
    const std::ptrdiff_t inside = std::clamp<std::ptrdiff_t>(count - first, 0, frameCount);
    if (channels == 2 && rise == Vec2(0)) {
      // A steady gain, and the clip's frames side by side as the block's: the loop runs in vector lanes.
      const float* __restrict const clipFrames = data + 2 * first;
      float* __restrict const into = out;
      for (; i < inside; ++i) {
        into[2 * i] += clipFrames[2 * i] * from.x;
        into[2 * i + 1] += clipFrames[2 * i + 1] * from.y;
      }
    } else if (channels == 2) {
      for (; i < inside; ++i) add(i, Vec2(data[2 * (first + i)], data[2 * (first + i) + 1]));
    } else {
      for (; i < inside; ++i) add(i, Vec2(data[(first + i) * channels], data[(first + i) * channels + right]));
    }
    for (; i < frameCount; ++i) add(i, frameAt(first + i));
    return;
  }
  // While both frames between which a sample falls are the clip's own, they are read without a test for each.
  for (; i < frameCount; ++i) {
    const double place = start + static_cast<double>(i) * step;
    const auto index = static_cast<std::ptrdiff_t>(place);
    if (index + 1 >= count) break;
    const float* const frame = data + index * channels;
    const Vec2 at(frame[0], frame[right]), next(frame[channels], frame[channels + right]);
    add(i, LerpUnclamped(at, next, static_cast<float>(place - static_cast<double>(index))));
  }
  for (; i < frameCount; ++i) {
    const double place = start + static_cast<double>(i) * step;
    const auto index = static_cast<std::ptrdiff_t>(place);
    add(i, LerpUnclamped(frameAt(index), frameAt(index + 1), static_cast<float>(place - static_cast<double>(index))));
  }
}

}  // namespace quorva
