/*
 * Adds positions and derives one view of a point from another.
 */
#include "face/engine/position.h"

#include "face/engine/matrix_bridge.h"

namespace quorva::face {

Position Position::operator+(const Position& other) const {
  return Position(DenseMatrixExtension::Translate(v(), other.v()));
}

Vec3 Position::MakeVec3() const {
  // Only a current view may be read here: `v()` is made from `ev()`, and `ev()` from `vec3()`, so
  // asking for a stale one would lead back to this method.
  if (ev_.isClear()) {
    const std::span<const double> values = ev().Values();
    if (values.size() < 3) return EngineVectorExtension::toUvec3(ev().ToArray());  // Which throws.
    return Vec3(values[0], values[1], values[2]);
  }
  if (v_.isClear()) return EngineVectorExtension::toUvec3(v());
  return vec3_.GetPointerOnly();
}

EigenMatrix Position::MakeEv() const {
  const Vec3 point = vec3();
  const std::array<double, 3> values{point.x, point.y, point.z};
  return {3, 1, values};
}

}  // namespace quorva::face
