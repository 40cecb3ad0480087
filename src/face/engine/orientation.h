#pragma once

#include "face/engine/position.h"
#include "platform/math/rotation.h"

namespace quorva::face {

/// A rotation as a quaternion and as a 3x3 matrix, each made from the other when needed. It starts as the identity.
/// The matrix is refreshed in place, so whoever shares it sees the new values; a copy shares it with the original.
class Orientation final {
 public:
  Orientation() : Orientation(EigenMatrix::Identity(3)) {}
  explicit Orientation(Quat quat);
  explicit Orientation(const EigenMatrix& emat);
  Orientation(const Orientation& other) : Orientation(Quat()) { *this = other; }
  Orientation& operator=(const Orientation&) = default;

  Quat quat() const { return q_.Get(); }
  const EigenMatrix& emat() const { return em_.Get(); }
  operator Quat() const { return quat(); }
  operator const EigenMatrix&() const { return emat(); }

  void Set(Quat value) { q_.SetRefresh(value); }
  void Set(const EigenMatrix& value) { em_.SetRefresh(value); }
  /// Shares the other's matrix if that is current, and otherwise takes its quaternion.
  void Set(const Orientation& o);

  Position operator*(const Position& p) const { return Position(emat() * p.ev()); }

 private:
  Quat MakeQuat() const;
  EigenMatrix MakeEmat() const;

  mutable DependObject<Quat> q_{[this] { return MakeQuat(); }};
  mutable DependObject<EigenMatrix> em_{[this] { return MakeEmat(); }};
};

/// Rotates, then translates.
class yTransform final {
 public:
  yTransform(const Orientation& R, const Position& p) : O_(R), t_(p) {}

  Position operator*(const Position& p) const { return O_ * p + t_; }

 private:
  Orientation O_;
  Position t_;
};

}  // namespace quorva::face
