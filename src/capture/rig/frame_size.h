#pragma once

#include "platform/math/scalar.h"

namespace quorva::capture {

/// The height of a frame of that width and aspect, rounded down to the even number that H.264 needs.
inline int EvenHeight(float width, float aspect) { return TruncateToInt(width / aspect) / 2 * 2; }

}  // namespace quorva::capture
