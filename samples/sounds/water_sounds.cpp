#include "samples/sounds/water_sounds.h"

#include <algorithm>
#include <cmath>

#include "platform/base/random.h"
#include "platform/math/scalar.h"

namespace quorva::samples {
namespace {

constexpr int kRate = 24000;
constexpr float kPeak = 0.6f;

/// A two-pole band pass: the rush of water lies in the band that it lets through.
class Band final {
 public:
  float Pass(float input, float hertz, float width) {
    const float radius = std::exp(-kPi * width / kRate);
    const float angle = 2 * kPi * hertz / kRate;
    const float output =
        (1 - radius) * std::sin(angle) * input + 2 * radius * std::cos(angle) * last_ - radius * radius * beforeLast_;
    beforeLast_ = last_;
    last_ = output;
    return output;
  }

 private:
  float last_ = 0;
  float beforeLast_ = 0;
};

/// One bubble: a sine whose pitch rises as it closes, dying away within `seconds`.
void AddBubble(std::vector<float>& samples, float start, float hertz, float seconds, float level) {
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(seconds * kRate);
  float phase = 0;
  for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
    const float moment = static_cast<float>(i) / static_cast<float>(count);
    phase += hertz * (1 + 0.6f * moment) / kRate;
    samples[first + i] += level * std::sin(2 * kPi * phase) * std::exp(-5 * moment);
  }
}

/// Noise through a band that moves with `loudness` and `pitch` (0 to 1 over the sound), with bubbles now and then.
Sound Water(float seconds, float (*loudness)(float), float (*pitch)(float), float bubblesPerSecond, int seed) {
  Sound sound{kRate};
  const auto count = static_cast<std::size_t>(seconds * kRate);
  sound.samples.resize(count);
  RandomSource noise(seed);
  Band low, high;
  for (std::size_t i = 0; i < count; ++i) {
    const float moment = static_cast<float>(i) / static_cast<float>(count);
    const float source = noise.Range(-1.0f, 1.0f);
    const float centre = Lerp(250, 900, pitch(moment));
    sound.samples[i] = loudness(moment) * (low.Pass(source, centre, 400) + 0.4f * high.Pass(source, 3 * centre, 1500));
  }
  RandomSource bubbles(seed + 1);
  for (float at = 0; at < seconds - 0.2f; at += bubbles.Range(0.3f, 1.7f) / bubblesPerSecond) {
    AddBubble(sound.samples, at, bubbles.Range(500, 1400), bubbles.Range(0.05f, 0.12f), 0.08f * loudness(at / seconds));
  }
  const float peak = std::ranges::max(sound.samples, {}, [](float sample) { return std::abs(sample); });
  for (float& sample : sound.samples) sample *= kPeak / std::max(std::abs(peak), 1e-6f);
  return sound;
}

}  // namespace

Sound WaterRiseSound() {
  return Water(
      6, [](float t) { return SmoothStep(0, 0.1f, t) * Lerp(0.5f, 1, t) * SmoothStep(1, 0.85f, t); },
      [](float t) { return 1 - t; }, 6, 11);
}

Sound WaterFallSound() {
  return Water(
      6, [](float t) { return SmoothStep(0, 0.1f, t) * Lerp(1, 0.3f, t) * SmoothStep(1, 0.8f, t); },
      [](float t) { return 0.3f + 0.7f * t; }, 4, 23);
}

Sound WaterLoopSound() {
  // Even at the ends, so that the loop does not click.
  return Water(
      4, [](float t) { return 0.35f + 0.05f * std::sin(2 * kPi * t); }, [](float) { return 0.2f; }, 2, 37);
}

}  // namespace quorva::samples
