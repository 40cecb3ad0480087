#include "platform/tween/ease.h"

#include <array>

#include "platform/math/scalar.h"

namespace quorva {
namespace {

/// Each family is given by its "in" curve; the other two are mirror images of that.
using InCurve = float (*)(float);

float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }
constexpr float kOvershoot = 1.70158f;  ///< Goes a tenth beyond the end.

float Bounce(float t) {
  const float x = 2.75f * (1 - t);
  const auto arc = [x](float middle, float top) { return top - (x - middle) * (x - middle); };
  return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

/// In the order of `Ease`.
constexpr std::array<InCurve, 10> kFamilies = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    [](float t) { return Back(t, kOvershoot); },
    Bounce,
};

float InOut(InCurve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Curve(Ease ease, float t) {
  if (t == 0 || t == 1 || ease == Ease::Linear) return t;
  if (ease < Ease::Linear || ease > Ease::InOutBounce) ease = kDefaultEase;

  // Each half spans only half the way, so it must overshoot more to go the same tenth beyond.
  if (ease == Ease::InOutBack) return InOut([](float half) { return Back(half, 1.525f * kOvershoot); }, t);

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const InCurve in = kFamilies[index / 3];
  return index % 3 == 0 ? in(t) : index % 3 == 1 ? 1 - in(1 - t) : InOut(in, t);
}

}  // namespace

float Eased(Ease ease, float t) { return Curve(ease, Clamp01(t)); }

float EasedUnclamped(Ease ease, float t) { return Curve(ease, t); }

}  // namespace quorva
