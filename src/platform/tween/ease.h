#pragma once

#include "platform/base/enum.h"

namespace quorva {

QUORVA_ENUM(Ease, Linear = 1, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
            InOutBounce);

constexpr Ease kDefaultEase = Ease::OutQuad;

/// How far a tween has come at the share `t` of its time: exactly 0 and 1 at the ends, and beyond them in between for
/// the elastic and back eases. `t` is held to 0..1 first. A number that names no ease counts as the default one.
float Eased(Ease ease, float t);

/// The same curve with `t` taken as it is, for a change stepped by elapsed time that makes no final correction: its
/// last step may land past the end, and the curve there is what it shows (for OutQuad, a little short of 1). Beyond
/// 0..1 each curve's formula simply goes on; the circular eases have no value there.
float EasedUnclamped(Ease ease, float t);

}  // namespace quorva
