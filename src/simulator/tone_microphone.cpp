/*
 * Generates a sine tone on demand: each Read returns the interleaved samples that have come due on
 * the clock since the last one.
 */
#include "simulator/tone_microphone.h"

#include <numbers>

namespace quorva::simulator {

void ToneMicrophone::Start(int sampleRate, int channelCount) {
  if (sampleRate <= 0 || channelCount <= 0) Fail("cannot listen at {} Hz on {} channels", sampleRate, channelCount);
  sampleRate_ = sampleRate;
  channelCount_ = channelCount;
  startedAt_ = Time::Real();
  framesRead_ = 0;
  running_ = true;
}

std::vector<float> ToneMicrophone::Read() {
  std::vector<float> samples;
  if (!running_) return samples;
  // Counted from Start rather than from the last call, so rounding does not add up: at 48,000 Hz,
  // 0.5 s makes 24,000 frames.
  const std::int64_t heard = std::llround((Time::Real() - startedAt_) * sampleRate_);
  const double step = 2 * std::numbers::pi * settings_.frequency / sampleRate_;
  const double volume = settings_.present ? Clamp01(settings_.volume) : 0;
  for (; framesRead_ < heard; ++framesRead_) {
    samples.insert(samples.end(), channelCount_, static_cast<float>(volume * std::sin(step * double(framesRead_))));
  }
  return samples;
}

}  // namespace quorva::simulator
