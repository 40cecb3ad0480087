/*
 * Draws a particle's starting point and direction at random for the emitter's shape.
 */
#include "platform/render/particle_settings.h"

namespace quorva {

Ray ParticleEmitter::Pick(RandomSource& random) const {
  const float turn = random.Range(0.0f, 2 * kPi);
  const Vec3 outward(std::cos(turn), std::sin(turn), 0);
  const float a = random.Value();
  const float b = random.Value();
  switch (shape) {
    case EmitterShape::Sphere: {
      // Even steps in height cover a sphere's surface evenly, and the cube root below keeps points
      // from crowding its centre.
      const float z = 2 * a - 1;
      const Vec3 direction = outward * std::sqrt(1 - z * z) + kForward * z;
      return {direction * radius * std::cbrt(b), direction};
    }
    case EmitterShape::Circle:
      return {outward * radius * std::sqrt(a), outward};
    case EmitterShape::Box:
      return {(Vec3(a, b, turn / (2 * kPi)) - 0.5f) * size, kForward};
    default: {
      // One draw sets both distance and tilt, so particles born at the rim lean out furthest.
      const float tilt = angle * kDegToRad * std::sqrt(a);
      return {outward * radius * std::sqrt(a), outward * std::sin(tilt) + kForward * std::cos(tilt)};
    }
  }
}

}  // namespace quorva
