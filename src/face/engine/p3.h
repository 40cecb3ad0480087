#pragma once

#include "face/engine/position.h"

namespace quorva::face {

/// An ordered set of points in four views, each made when it is first read.
class P3 final {
 public:
  /// Holds nothing yet: reading it throws.
  P3();
  /// Shares a 3 x n matrix, or regroups a row of points.
  explicit P3(const EigenMatrix& em);
  P3(const P3& other) : P3() { *this = other; }
  P3& operator=(const P3&) = default;

  const std::vector<Vec3>& v3s() const { return v3s_.Get(); }
  const DenseMatrix<float>& mat() const { return mat_.Get(); }
  const EigenMatrix& emat() const { return emat_.Get(); }
  /// x0, y0, z0, x1, ...
  const DenseVector<double>& v() const { return dp_v.Get(); }

  void SetV3s(std::vector<Vec3> value) { v3s_.SetRefresh(std::move(value)); }
  void SetEmat(const EigenMatrix& value) { emat_.SetRefresh(value); }

  int Count() const { return emat().cols(); }
  Position operator[](int i) const { return Position(emat().Column(i)); }
  /// The mean, summed in single precision.
  Position CenterPnt() const;
  P3 operator-(const Position& p) const { return P3(emat().ColumnWiseSubstract(p.ev())); }

 private:
  std::vector<Vec3> MakeV3s() const;
  DenseMatrix<float> MakeMat() const;
  EigenMatrix MakeEmat() const;

  mutable DependObject<std::vector<Vec3>> v3s_{[this] { return MakeV3s(); }};
  mutable DependObject<DenseMatrix<float>> mat_{[this] { return MakeMat(); }};
  mutable DependObject<EigenMatrix> emat_{[this] { return MakeEmat(); }};
  mutable DependObject<DenseVector<double>> dp_v{[this] { return emat().ToArray(); }};
};

}  // namespace quorva::face
