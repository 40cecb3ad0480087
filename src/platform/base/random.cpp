/*
 * Advances a 64-bit state by a fixed step and mixes it into the bits behind each float and integer
 * drawn.
 */
#include "platform/base/random.h"

#include <random>

namespace quorva {

std::uint64_t RandomSource::Bits() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

// 24 bits fit a float exactly, so the largest result is 1 - 2^-24, never 1.
float RandomSource::Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

int RandomSource::Range(int min, int end) {
  if (end <= min) return min;
  // Widened before subtracting, as the distance between two ints can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

RandomSource& Random::Source() {
  static RandomSource source(std::random_device{}());
  return source;
}

}  // namespace quorva
