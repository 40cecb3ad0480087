#pragma once

#include <cstdint>

#include "platform/media/image.h"

namespace quorva {

/// The three planes of a 4:2:0 picture: luma at full size, the two chroma planes at half size each way. Each row lies
/// `stride` bytes after the one above it. It borrows the planes: their owner (an encoder's frame) keeps them alive
/// while a conversion writes into them.
struct YuvPlanes {
  struct Plane {
    std::uint8_t* data = nullptr;
    int stride = 0;
  };
  Plane y, u, v;
};

/// Converts to BT.709 in the limited range, as video encoders take it, with each chroma sample the average of the
/// 2 x 2 pixels it covers. Alpha is dropped. Both sides of `rows` must be even; the planes must hold them.
void ConvertToYuv420(const PixelRows& rows, const YuvPlanes& planes);

}  // namespace quorva
