/*
 * Interpolates between time-sorted keyframes with cubic Hermite segments, and holds the first and
 * last values outside them.
 */
#include "platform/math/curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorva {

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys at the same time keep the order given.
  std::ranges::stable_sort(keys_, {}, &Keyframe::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Written as a negation so that NaN also returns here.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;

  // The checks above guarantee a key on both sides, and a span above zero.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
  const Keyframe& a = next[-1];
  const Keyframe& b = *next;
  // An infinite tangent makes a step that holds a's value.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;

  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  const float u = 1 - t;
  // Tangents are slopes per unit of time, hence the factor span. With flat tangents, going from 0
  // to 1 at t = 0.25 gives 0.0625 * 2.5, about 0.156.
  return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * u * (a.outTangent * u - b.inTangent * t);
}

}  // namespace quorva
