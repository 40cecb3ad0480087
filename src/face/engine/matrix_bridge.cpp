/*
 * Converts between flat coordinate lists, dense matrices and the scene's vector types. A flat list
 * x0, y0, z0, x1, ... has the same order as a 3 x n matrix stored column after column, so the
 * conversions regroup values without reordering them, and a transpose is needed only where points
 * lie in rows.
 */
#include "face/engine/matrix_bridge.h"

namespace quorva::face::DenseMatrixExtension {

DenseMatrix<double> AddColumnWise(DenseMatrix<double> mat, const DenseVector<double>& a) {
  for (int col = 0; col < mat.Cols(); ++col) {
    for (int row = 0; row < mat.Rows(); ++row) mat(row, col) += a.at(row);
  }
  return mat;
}

std::vector<DenseVector<double>> SliceN(const DenseVector<double>& v, int nItem) {
  std::vector<DenseVector<double>> slices;
  // Testing `nItem` first makes zero or a negative size give no slices instead of an endless loop.
  // Seven values in threes give slices from 0 and 3.
  for (auto from = v.begin(); nItem > 0 && v.end() - from >= nItem; from += nItem)
    slices.emplace_back(from, from + nItem);
  return slices;
}

DenseVector<double> Cross(const DenseVector<double>& v, const DenseVector<double>& w) {
  // With v = (1, 0, 0) and w = (0, 1, 0), only term(0, 1) is non-zero, giving (0, 0, 1).
  const auto term = [&](int a, int b) { return v.at(a) * w.at(b) - v.at(b) * w.at(a); };
  return {term(1, 2), term(2, 0), term(0, 1)};
}

DenseMatrix<double> AsP_nx3_Matrix(const DenseVector<double>& v) { return AsP_3xn_Matrix(v).Transposed(); }

DenseMatrix<double> AsP_3xn_Matrix(const DenseVector<double>& v) { return {3, static_cast<int>(v.size() / 3), v}; }

DenseVector<double> Rotate(const DenseVector<double>& v, const DenseMatrix<double>& R) {
  DenseVector<double> rotated;
  for (const DenseVector<double>& p : SliceN(v, 3)) {
    for (int row = 0; row < 3; ++row) rotated.push_back(R(row, 0) * p[0] + R(row, 1) * p[1] + R(row, 2) * p[2]);
  }
  return rotated;
}

DenseVector<double> Translate(DenseVector<double> v, const DenseVector<double>& t) {
  // The bound rounds down to whole points: of seven values six move and the last stays as it was.
  for (std::size_t i = 0; i < v.size() / 3 * 3; ++i) v[i] += t.at(i % 3);
  return v;
}

}  // namespace quorva::face::DenseMatrixExtension

namespace quorva::face::EngineVectorExtension {
namespace {

template <class T, int N>
DenseVector<T> Components(std::span<const Vec<N>> vectors) {
  DenseVector<T> values(N * vectors.size());
  for (std::size_t j = 0; j < vectors.size(); ++j) {
    // Vector j starts at N * j, so component 1 of the third Vec3 lands at 7.
    for (int i = 0; i < N; ++i) values[N * j + i] = vectors[j][i];
  }
  return values;
}

template <class T, int N>
DenseMatrix<T> FromColumns(std::span<const Vec<N>> columns) {
  return {N, static_cast<int>(columns.size()), Components<T>(columns)};
}

}  // namespace

DenseVector<float> Flatten(Vec2 v) { return {v.x, v.y}; }
DenseVector<float> Flatten(Vec3 v) { return {v.x, v.y, v.z}; }
DenseVector<float> Flatten(Quat q) { return {q.x, q.y, q.z, q.w}; }
DenseVector<float> Flatten(std::span<const Vec2> vectors) { return Components<float>(vectors); }
DenseVector<float> Flatten(std::span<const Vec3> vectors) { return Components<float>(vectors); }
DenseVector<double> TodoubleArray(std::span<const Vec3> vectors) { return Components<double>(vectors); }

DenseMatrix<float> toDense(std::span<const Vec2> vectors) { return FromColumns<float>(vectors); }
DenseMatrix<float> toDense(std::span<const Vec3> vectors) { return FromColumns<float>(vectors); }
// `&matrix[0]` is the first of four adjacent columns. A braced span cannot deduce N, so it is
// named.
DenseMatrix<float> toDense(const Mat4& matrix) { return FromColumns<float, 4>({&matrix[0], 4}); }

DenseMatrix<double> toDenseRotation(Quat q) {
  const Mat3 rotation = glm::mat3_cast(q);
  return FromColumns<double, 3>({&rotation[0], 3});
}

std::vector<Vec3> toUVector3Array(const DenseMatrix<double>& m) {
  // A 3x3 matrix also comes this way and is read by rows.
  if (m.Cols() == 3) return ToEngineVector3Array(m.Transposed().Values());
  return ext_class::ToUvec3Array(m);
}

std::vector<Vec4> toUVector4(const DenseMatrix<double>& m) {
  std::vector<Vec4> vectors;
  for (const Vec3& v : toUVector3Array(m)) vectors.emplace_back(v, 0);
  return vectors;
}

Quat QuaternionFromMatrix(const DenseMatrix<double>& m) {
  // `toUVector3Array` would read a 3x3 matrix by rows and so give the inverse rotation.
  const std::vector<Vec3> axes = ext_class::ToUvec3Array(m);
  return LookRotation(axes.at(2), axes.at(1));
}

// Cutting each column to three components leaves out the fourth row, and column 3 is not read.
Quat QuaternionFromMatrix(const Mat4& m) { return LookRotation(Vec3(m[2]), Vec3(m[1])); }

}  // namespace quorva::face::EngineVectorExtension
