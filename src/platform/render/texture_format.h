#pragma once

#include "platform/base/enum.h"

namespace quorva {

/// `ARGB32` and `RGBA32` are one layout: four bytes, red first. A shader reads `Alpha8` as white with that alpha.
/// `RFloat` is given as 32-bit floats and sampled at half precision.
QUORVA_ENUM(TextureFormat, Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, RFloat = 18, R8 = 63);

QUORVA_ENUM(RenderTextureFormat, ARGB32 = 0, ARGBHalf = 2, RHalf = 15, R8 = 16);

QUORVA_ENUM(FilterMode, Point, Bilinear);
QUORVA_ENUM(WrapMode, Repeat, Clamp, Mirror);

}  // namespace quorva
