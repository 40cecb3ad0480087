#pragma once

#include "platform/base/enum.h"
#include "platform/math/vector.h"

namespace quorva {

QUORVA_ENUM(FontStyle, Normal, Bold);

/// The nine places of a rectangle to which text and laid-out children align.
QUORVA_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight);

/// That place as a fraction of the rectangle, from its bottom left.
inline Vec2 FractionOf(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

}  // namespace quorva
