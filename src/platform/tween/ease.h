#pragma once

#include "platform/base/enum.h"

namespace quorva {

QUORVA_ENUM(Ease, Linear = 1, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
            InOutBounce);

constexpr Ease kDefaultEase = Ease::OutQuad;

/// How far a tween has come at the share `t` of its time: exactly 0 and 1 at the ends, and beyond them in between for
/// the elastic and back eases. A number that names no ease counts as the default one.
float Eased(Ease ease, float t);

}  // namespace quorva
