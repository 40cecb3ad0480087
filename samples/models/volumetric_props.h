#pragma once

#include <vector>

#include "platform/base/bytes.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"

/// The props of the volumetric performer's packages. They stand on the origin, in metres.
namespace quorva::samples {

/// A round podium, 0.9 m across and 0.08 m high, in `top`'s colour with a darker rim. Its top is at the origin,
/// where a performer's feet are, so that it stands as deep in the floor as it is high. Its mesh is "Podium".
Bytes PodiumGlb(Color top);

/// Sixteen bulbs on a ring around the podium's rim, in two colours by turns, glowing whatever the light; turning
/// them about y shows the ring running. Its mesh is "Lights".
Bytes PodiumLightsGlb(Color first, Color second);

/// A small house, 1 m wide, 0.8 m deep and 1.1 m high to the roof's ridge, whose front (toward -z) is open, with a
/// wooden floor inside for a performer to stand on. Its mesh is "House".
Bytes HouseGlb();

/// The beach ball on the bone "Holder", whose clip "Take 001" moves it along `path` (metres, one point a frame at 30
/// frames a second). Its mesh is "Ball".
Bytes HeldBallGlb(const std::vector<Vec3>& path);

}  // namespace quorva::samples
