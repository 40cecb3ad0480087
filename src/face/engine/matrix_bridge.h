#pragma once

#include <array>

#include "face/engine/dense.h"
#include "platform/math/rotation.h"

/// Operations on dense vectors that hold points as x0, y0, z0, x1, ...
namespace quorva::face::DenseMatrixExtension {

DenseMatrix<double> AddColumnWise(DenseMatrix<double> mat, const DenseVector<double>& a);
/// Drops a remainder shorter than `nItem`.
std::vector<DenseVector<double>> SliceN(const DenseVector<double>& v, int nItem);
DenseVector<double> Cross(const DenseVector<double>& v, const DenseVector<double>& w);
DenseMatrix<double> AsP_nx3_Matrix(const DenseVector<double>& v);
DenseMatrix<double> AsP_3xn_Matrix(const DenseVector<double>& v);
DenseVector<double> Rotate(const DenseVector<double>& v, const DenseMatrix<double>& R);
DenseVector<double> Translate(DenseVector<double> v, const DenseVector<double>& t);

}  // namespace quorva::face::DenseMatrixExtension

/// Conversions between the scene's vectors, quaternions and matrices, and dense ones. Each returns values of its own
/// and keeps nothing of its arguments.
namespace quorva::face::EngineVectorExtension {

DenseVector<float> Flatten(Vec2 v);
DenseVector<float> Flatten(Vec3 v);
/// x, y, z, w.
DenseVector<float> Flatten(Quat q);
DenseVector<float> Flatten(std::span<const Vec2> vectors);
DenseVector<float> Flatten(std::span<const Vec3> vectors);

inline DenseVector<float> toDense(Vec2 v) { return Flatten(v); }
inline DenseVector<float> toDense(Vec3 v) { return Flatten(v); }
inline DenseVector<float> toDense(std::span<const float> values) { return {values.begin(), values.end()}; }
/// A column for each vector.
DenseMatrix<float> toDense(std::span<const Vec2> vectors);
DenseMatrix<float> toDense(std::span<const Vec3> vectors);
DenseMatrix<float> toDense(const Mat4& matrix);
DenseMatrix<double> toDenseRotation(Quat q);

inline DenseVector<double> ToDoubleArray(Vec3 v) { return {v.x, v.y, v.z}; }
inline DenseVector<double> ToDoubleArray(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline DenseVector<double> ToArray(Vec3 v) { return ToDoubleArray(v); }
DenseVector<double> TodoubleArray(std::span<const Vec3> vectors);

/// From the first three values.
template <class T>
Vec3 ToVector3(const DenseVector<T>& values) {
  return Vec3(values.at(0), values.at(1), values.at(2));
}
inline Vec3 toUvec3(const DenseVector<double>& v) { return ToVector3(v); }

/// Drops a remainder shorter than a point.
template <class T>
std::vector<Vec3> ToEngineVector3Array(const DenseVector<T>& points) {
  std::vector<Vec3> vectors;
  vectors.reserve(points.size() / 3);
  for (std::size_t x = 0; x + 2 < points.size(); x += 3) vectors.emplace_back(points[x], points[x + 1], points[x + 2]);
  return vectors;
}
inline std::vector<Vec3> ToUVector3Array(const DenseVector<double>& points) { return ToEngineVector3Array(points); }
/// The rows of a matrix with three columns; the columns of any other.
std::vector<Vec3> toUVector3Array(const DenseMatrix<double>& m);
/// The same, with w = 0.
std::vector<Vec4> toUVector4(const DenseMatrix<double>& m);

inline Quat QuaternionXYZW(const DenseVector<float>& a) { return QuatXYZW(a.at(0), a.at(1), a.at(2), a.at(3)); }
/// Looks along column 2, with column 1 up.
Quat QuaternionFromMatrix(const DenseMatrix<double>& m);
Quat QuaternionFromMatrix(const Mat4& m);

}  // namespace quorva::face::EngineVectorExtension

namespace quorva::face::ext_class {

/// The first three rows of each column.
template <class T>
std::vector<Vec3> ToUvec3Array(const DenseMatrix<T>& m) {
  std::vector<Vec3> vectors;
  for (int j = 0; j < m.Cols(); ++j) vectors.emplace_back(m(0, j), m(1, j), m(2, j));
  return vectors;
}

}  // namespace quorva::face::ext_class
