#pragma once

#include <cstdint>

namespace quorva {

/// A small generator (SplitMix64) that gives the same numbers for a seed on every machine.
class RandomSource final {
 public:
  explicit RandomSource(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Bits();

  /// In [0, 1).
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }

  /// In [min, end); `min` if that is empty.
  int Range(int min, int end);

 private:
  std::uint64_t state_;
};

/// The main thread's generator. Unless it is seeded, each run differs.
class Random final {
 public:
  Random() = delete;

  static void Seed(std::uint64_t seed) { Source() = RandomSource(seed); }
  static float Value() { return Source().Value(); }
  static float Range(float min, float max) { return Source().Range(min, max); }
  static int Range(int min, int end) { return Source().Range(min, end); }
  static RandomSource& Source();
};

}  // namespace quorva
