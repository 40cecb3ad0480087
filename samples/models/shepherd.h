#pragma once

#include "platform/base/bytes.h"

/// The military dog of the mountain trail: a shepherd in a harness.
namespace quorva::samples {

/// A shepherd dog, 0.95 m to the ear tips, standing on the origin and facing +z, in a red harness with a handle.
/// Its clips stay on the spot. Loops: "Idle". Played once: "Intro" (lands), "Outro" (sits and waves), "Fail" (a leap
/// to the side that misses), "Scratch" and "Sniff" (idle acts), and "Success_First", "Success_Second" and
/// "Success_Third": leaps whose mouth meets a disc 1, 1.1 and 1.2 s in, at (0, 0.894, 0.669), (0, 1.044, 0.719) and
/// (0, 1.219, 0.769).
Bytes ShepherdGlb();

/// A flying disc, 0.24 m across, about the origin and facing z, with two white spots that show its spin. Its mesh is
/// on the child "Body".
Bytes DiscGlb();

}  // namespace quorva::samples
