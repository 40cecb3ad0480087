#pragma once

#include "platform/base/bytes.h"

/// The art of the trail's UFO shooter, as the bytes of its files. Each model is rigid, with its mesh on a node of
/// the model's name; its sub-meshes follow the order given here, one material each.
namespace quorva::samples {

/// The gun's body, its grip and its drum, with the barrels' axis along +z: "MinigunBody" (metal, dark, stripe).
Bytes MinigunBodyGlb();
/// Six barrels round a hub, turning about z, 0.5 m long: "MinigunBarrels" (barrels, hub).
Bytes MinigunBarrelsGlb();
/// A saucer 0.7 m across, with a glass dome and a ring of lights: "Saucer" (hull, dome, lights).
Bytes SaucerGlb();
/// A dart 0.8 m long along +z, with three fins: "Interceptor" (hull, fins, engine).
Bytes InterceptorGlb();
/// A ball 0.45 m across, spiked, round a glowing core, on the bone "Core": "Orb" (shell, spikes, core). Clips:
/// "Idle" (a slow turn), "Charge" (a fast spin) and "Burst" (it swells).
Bytes OrbGlb();
/// The boss, a saucer 3 m across with four hatches underneath: "Carrier" (hull, dome, hatches, lights).
Bytes CarrierGlb();
/// A glowing bolt 0.25 m long along +z: "Bolt".
Bytes BoltGlb();
/// A portal's ring about the z axis, 1 m across: "Ring" (frame, glow).
Bytes PortalRingGlb();

}  // namespace quorva::samples
