#pragma once

#include <array>

#include "platform/math/color.h"

namespace quorva {

/// The linear light that a matt surface gets from its surroundings, by the way it faces: second-order spherical
/// harmonics.
struct AmbientProbe {
  /// The same light from all sides.
  static AmbientProbe Flat(Color color) { return Gradient(color, color, color); }
  /// The colours of a white surface that faces up, sideways and down.
  static AmbientProbe Gradient(Color sky, Color equator, Color ground);

  Vec3 Evaluate(Vec3 normal) const;

  /// The factors of 1, y, z, x, xy, yz, 3z^2 - 1, xz and x^2 - y^2.
  std::array<Vec3, 9> coefficients;

  friend bool operator==(const AmbientProbe&, const AmbientProbe&) = default;
};

}  // namespace quorva
