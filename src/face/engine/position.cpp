#include "face/engine/position.h"

#include "face/engine/matrix_bridge.h"

namespace quorva::face {

Position Position::operator+(const Position& other) const {
  return Position(DenseMatrixExtension::Translate(v(), other.v()));
}

Vec3 Position::MakeVec3() const {
  if (ev_.isClear()) return EngineVectorExtension::toUvec3(ev().ToArray());
  if (v_.isClear()) return EngineVectorExtension::toUvec3(v());
  return vec3_.GetPointerOnly();
}

EigenMatrix Position::MakeEv() const { return {3, 1, EngineVectorExtension::ToDoubleArray(vec3())}; }

}  // namespace quorva::face
