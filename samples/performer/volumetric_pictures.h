#pragma once

#include <filesystem>

#include "platform/base/bytes.h"

namespace quorva::samples {

/// The pictures that the volumetric material modes read, each 128 x 64, as PNG files.
/// A strip of brightness over time, read left to right: steady, with a few quick dips.
Bytes FlickerPng();
/// Pencil strokes on white paper, from 0 (a few light ones) to 3 (dense cross-hatching). They tile.
Bytes HatchPng(int level);

/// Writes them where the modes look for them: "Hologram/Texture/flicker.png" and "Sketch/hatch0.png" to "hatch3.png".
void WriteVolumetricPictures(const std::filesystem::path& folder);

}  // namespace quorva::samples
