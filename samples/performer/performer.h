#pragma once

#include <filesystem>
#include <functional>

#include "platform/media/image.h"
#include "platform/media/volumetric/volumetric_format.h"

namespace quorva::samples {

/// The sample performer: a cheerful round-headed dancer in a yellow shirt and blue trousers, with eyes, a smile and
/// hands, dancing on the spot to its tune. A take is captured as a volumetric capture would be: each frame a new
/// textured mesh, in millimetres, left-handed, y up, facing +z, standing on the origin.
struct PerformerTake {
  int frameRate = 30;
  int frameCount = 120;  ///< Four seconds, two bars of the tune; the dance loops with it.
  int textureSide = 512;
  /// The capture's detail, which rises halfway through the take, so that its counts grow.
  std::size_t triangles = 5000;
  std::size_t grownTriangles = 7500;
  /// Each vertex appears once for each of this many charts, among which the triangles are dealt in turn, as in a
  /// capture whose texture is cut into pieces.
  int charts = 1;
};

/// Calls `frame` for each frame of the take, in order.
void BakePerformer(
    const PerformerTake& take,
    const std::function<void(const volumetric::FrameMesh& mesh, const Image& texture, int frame)>& frame);

/// The tune, interleaved stereo at 48 kHz, as long as the take.
std::vector<float> PerformerTune(const PerformerTake& take);

/// Writes the take as one volumetric file.
void WritePerformerFile(const std::filesystem::path& path, const PerformerTake& take = {});
/// Writes the take as a stream of two-second segments and returns its playlist, "<stem>.m3u8" in `folder`.
std::filesystem::path WritePerformerStream(const std::filesystem::path& folder, const std::string& stem,
                                           const PerformerTake& take = {});

}  // namespace quorva::samples
