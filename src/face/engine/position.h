#pragma once

#include "face/engine/depend_object.h"
#include "face/engine/eigen_matrix.h"
#include "platform/math/vector.h"

namespace quorva::face {

/// A point in three views, each made from the one last set when it is first read. It starts at zero.
/// A value set through `SetV` reaches the other views in single precision. A copy, or a position set from another,
/// shares the other's 3x1 matrix; nothing here changes that matrix in place.
class Position final {
 public:
  Position() { LinkViews({&vec3_, &ev_, &v_}); }
  explicit Position(Vec3 vec3) : Position() { SetVec3(vec3); }
  /// Shares the 3x1 matrix.
  explicit Position(const EigenMatrix& ev) : Position() { SetEv(ev); }
  explicit Position(DenseVector<double> v) : Position() { SetV(std::move(v)); }
  Position(const Position& other) : Position() { *this = other; }
  Position& operator=(const Position&) = default;

  Vec3 vec3() const { return vec3_.Get(); }
  const EigenMatrix& ev() const { return ev_.Get(); }
  const DenseVector<double>& v() const { return v_.Get(); }
  operator Vec3() const { return vec3(); }
  operator const EigenMatrix&() const { return ev(); }

  void SetVec3(Vec3 value) { vec3_.SetRefresh(value); }
  void SetEv(const EigenMatrix& value) { ev_.SetRefresh(value); }
  void SetV(DenseVector<double> value) { v_.SetRefresh(std::move(value)); }
  void Set(const Position& pos) { SetEv(pos.ev()); }

  Position operator+(const Position& other) const;

 private:
  Vec3 MakeVec3() const;
  EigenMatrix MakeEv() const;

  mutable DependObject<Vec3> vec3_{[this] { return MakeVec3(); }};
  mutable DependObject<EigenMatrix> ev_{[this] { return MakeEv(); }};
  mutable DependObject<DenseVector<double>> v_{[this] { return ev().ToArray(); }};
};

}  // namespace quorva::face
