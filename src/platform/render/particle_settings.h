#pragma once

#include <optional>
#include <vector>

#include "platform/base/enum.h"
#include "platform/base/random.h"
#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/math/geometry.h"
#include "platform/reflect/describe.h"

namespace quorva {

/// Each particle draws a value between the two. Without `max`, all get `min`.
struct FloatRange {
  float Max() const { return std::max(min, max.value_or(min)); }
  float Pick(RandomSource& random) const { return random.Range(min, Max()); }

  float min = 0;
  std::optional<float> max;

  QUORVA_DESCRIBE(FloatRange, void, Fields(min, max));
};

/// Each particle draws a colour between the two. Without `max`, all get `min`.
struct ColorRange {
  Color Pick(RandomSource& random) const { return Lerp(min, max.value_or(min), random.Value()); }

  Color min = Color::White();
  std::optional<Color> max;

  QUORVA_DESCRIBE(ColorRange, void, Fields(min, max));
};

struct ParticleBurst {
  float time = 0;  ///< Seconds into each cycle.
  int count = 30;

  QUORVA_DESCRIBE(ParticleBurst, void, Fields(time, count));
};

/// A cone or a box sends particles along z; a sphere, and a circle in the xy plane, send them outward.
QUORVA_ENUM(EmitterShape, Cone, Sphere, Circle, Box);

/// Where particles are born, and which way they fly.
struct ParticleEmitter {
  Ray Pick(RandomSource& random) const;

  EmitterShape shape = EmitterShape::Cone;
  float radius = 0;
  float angle = 25;  ///< Degrees from a cone's axis to its side.
  Vec3 size{1};      ///< Of a box.

  QUORVA_DESCRIBE(ParticleEmitter, void, Fields(shape, radius, angle, size));
};

/// `Local` particles move with their system's object; `World` ones stay behind.
QUORVA_ENUM(SimulationSpace, Local, World);

}  // namespace quorva
