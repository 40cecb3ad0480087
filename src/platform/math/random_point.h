#pragma once

#include "platform/base/random.h"
#include "platform/math/vector.h"

namespace quorva {

/// Points spread evenly over a region, each from two or three draws of `source`: the main thread's generator
/// unless another is given, so that a seeded run repeats them.
Vec2 RandomInsideUnitCircle(RandomSource& source = Random::Source());
Vec3 RandomInsideUnitSphere(RandomSource& source = Random::Source());
/// A direction: a point on the sphere's surface.
Vec3 RandomOnUnitSphere(RandomSource& source = Random::Source());

}  // namespace quorva
