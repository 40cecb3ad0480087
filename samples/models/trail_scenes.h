#pragma once

#include "platform/base/bytes.h"

/// The art of the trail's smaller scenes, as the bytes of its files.
namespace quorva::samples {

/// A deer of the puppy's build with antlers and white spots, 0.45 m tall before scaling. Clips: "Intro" (landing),
/// "Idle", "Acting" (a bow).
Bytes DeerGlb();

/// A striped tiger of the puppy's build. Clips: "Intro" (landing), "Idle", "End" (14 s sitting).
Bytes TigerGlb();

/// A small helicopter about 1.6 m long, facing +z. Bones, each a child of "Frame": "Rotor" on the top, "TailRotor",
/// "Door_Right" hinged at the front of the right door, and "Tracking_pivot" on the cabin floor, where a rider stands.
Bytes HelicopterGlb();

/// A photo frame, 1080 x 1920: pine branches round the edges and the ridge's outline along the bottom; clear inside.
Bytes PineFramePng();

}  // namespace quorva::samples
