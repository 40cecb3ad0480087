#pragma once

#include "platform/assets/bundle.h"

namespace quorva::samples {

/// The sources of the volumetric performer's packages:
/// - "dancer": the wave, a rose podium ringed with turning lights and its tune, hearts that rise as it waves, its
///   animation, the ball in its right hand, and the hologram last;
/// - "dancer_dance": the dance, a teal podium, sparkles on its claps, and the ball's clip for that take;
/// - "dancer_info": a video, a stage and the size record, for the manager's content;
/// - "dancer_broken": a "Video" that is an ordinary video, not a capture;
/// - "house": a small house open at the front.
/// `art` holds the performer's takes.
Bundle::Files VolumetricPackages(const Bundle::Files& art);

}  // namespace quorva::samples
