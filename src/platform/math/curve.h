#pragma once

#include <vector>

namespace quorva {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   ///< The slope on arriving.
  float outTangent = 0;  ///< The slope on leaving; infinite holds the value until the next key.
};

/// A function of time through keys, cubic between them and constant outside them.
class Curve final {
 public:
  Curve() = default;
  explicit Curve(std::vector<Keyframe> keys);

  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve Constant(float value) { return Curve({{0, value}}); }

  /// 0 without keys; the first key's value for NaN.
  float Evaluate(float time) const;

  /// In order of time.
  const std::vector<Keyframe>& Keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace quorva
