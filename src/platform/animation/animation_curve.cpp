/*
 * Reads and writes the keys of a curve as JSON arrays and computes its value at a time. Evaluate
 * finds the two keys around the time by binary search, which is why AfterLoad refuses unsorted
 * keys. Before the first key and after the last, the nearest value holds.
 */
#include "platform/animation/animation_curve.h"

#include <algorithm>

namespace quorva {

void Codec<CurveKey>::Read(CurveKey& key, const Json& json, ReadContext&) {
  const Json::Array& numbers = json.AsArray();
  if (numbers.size() < 2 || numbers.size() > 5) Fail("a key is a time and one to four numbers");
  key = {numbers[0].AsFloat()};
  for (int i = 1; i < std::ssize(numbers); ++i) {
    // A bool becomes 1 or 0, so [0.5, true] switches something on at half a second.
    key.value[i - 1] = numbers[i].IsBool() ? static_cast<float>(numbers[i].AsBool()) : numbers[i].AsFloat();
  }
}

Json Codec<CurveKey>::Write(const CurveKey& key) {
  return Json::Array{key.time, key.value.x, key.value.y, key.value.z, key.value.w};
}

void AnimationCurve::AfterLoad() {
  if (!std::ranges::is_sorted(keys, {}, &CurveKey::time)) Fail("the keys are not in order of time");
}

Vec4 AnimationCurve::Evaluate(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
  // Needs at least one key, which AnimationClip::AfterLoad demands of its curves.
  if (next == keys.begin()) return keys.front().value;
  const CurveKey& last = next[-1];
  if (next == keys.end() || interpolation == Interpolation::Step) return last.value;

  // Never 0, even if keys share a time: the upper bound lies strictly after `time`, and `last`
  // does not.
  const float span = next->time - last.time;
  const float t = (time - last.time) / span;
  if (interpolation == Interpolation::Cubic) {
    // The cubic Hermite form, with tangents per second. From 0 to 10 over 2 seconds, with an out
    // tangent of 1 and an in tangent of 0, the middle is 5 + 0.5 * 0.5 = 5.25.
    const Vec4 slopes = last.outTangent * (1 - t) - next->inTangent * t;
    return LerpUnclamped(last.value, next->value, SmoothStep(0, 1, t)) + slopes * (span * t * (1 - t));
  }
  // Euler angles are blended as plain numbers, so 0 to 360 passes through 180, a full turn that a
  // quaternion blend would lose.
  if (property != "localRotation") return LerpUnclamped(last.value, next->value, t);
  const auto rotation = [](Vec4 v) { return Normalized(QuatXYZW(v.x, v.y, v.z, v.w)); };
  return ToXYZW(Slerp(rotation(last.value), rotation(next->value), t));
}

}  // namespace quorva
