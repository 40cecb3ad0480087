#pragma once

#include <gmock/gmock.h>

#include "platform/media/image.h"

namespace quorva {

inline void PrintTo(Pixel pixel, std::ostream* out) {
  *out << "rgba(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ")";
}

}  // namespace quorva

namespace quorva::test {

MATCHER_P2(IsWithinLevels, levels, expected, "") {
  return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                   std::abs(arg.a - expected.a)}) <= levels;
}

/// The default tolerance lets the loss of JPEG and H.264 pass, but not a wrong colour matrix or range.
inline auto Near(Pixel expected, int levels = 6) { return IsWithinLevels(levels, expected); }

}  // namespace quorva::test
