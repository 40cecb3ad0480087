#pragma once

#include "platform/base/bytes.h"

/// The aquarium's art.
namespace quorva::samples {

/// A clownfish 0.09 m long, about its middle, facing +z, skinned to "root/body/tail1/tail2". Clips: "Intro", which
/// grows it from nothing with a wiggle; the loops "Idle" and "Swim"; and "Spin" and "Flip", a turn about its height
/// and a somersault. Its mesh is on "Fish".
Bytes ClownfishGlb();

/// Swim goggles for the simulated face, centred between the eyes: two round lenses in rims and a strap round the head.
/// Its mesh is "Goggles".
Bytes SwimGogglesGlb();

/// Water seen from below its surface: a wavy line near the top, clear above it, translucent blue beneath.
Bytes WaterSurfacePng();

}  // namespace quorva::samples
