#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/media/image.h"
#include "platform/volumetric/volumetric_format.h"

namespace quorva::samples {

/// What the performer does in a take.
enum class PerformerMotion {
  OnTheSpot,  ///< Dances on the spot, its arms waving in turn.
  Wave,       ///< Waves with its right hand and nods.
  Dance,      ///< Steps from side to side, turns round and claps.
};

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
  PerformerMotion motion = PerformerMotion::OnTheSpot;
};

/// The take "wave": six seconds of waving and nodding.
PerformerTake WaveTake();
/// The take "dance": ten seconds of steps, a turn and claps, which its tune claps with.
PerformerTake DanceTake();

/// When the performer's hands meet, in seconds from the take's start; none unless it dances.
std::vector<double> PerformerClaps(const PerformerTake& take);

/// Where the centre of the performer's right hand ("handRight") is in each frame of the take, in the capture's
/// millimetres.
std::vector<Vec3> PerformerRightHand(const PerformerTake& take);

/// Calls `frame` for each frame of the take, in order; the texture is the callee's to keep.
void BakePerformer(const PerformerTake& take,
                   const std::function<void(const volumetric::FrameMesh& mesh, Image texture, int frame)>& frame);

/// The tune, interleaved stereo at 48 kHz, as long as the take.
std::vector<float> PerformerTune(const PerformerTake& take);

/// The two takes as the packages' computed art: "art/performer/wave.mp4" and "art/performer/dance.mp4".
std::map<std::string, Bytes> PerformerArt();

/// Writes the take as one volumetric file.
void WritePerformerFile(const std::filesystem::path& path, const PerformerTake& take = {});
/// Writes the take as a stream of two-second segments and returns its playlist, "<stem>.m3u8" in `folder`.
std::filesystem::path WritePerformerStream(const std::filesystem::path& folder, const std::string& stem,
                                           const PerformerTake& take = {});

}  // namespace quorva::samples
