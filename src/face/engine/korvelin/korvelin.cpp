#include "face/engine/korvelin/korvelin.h"

#include <Eigen/Core>
#include <Eigen/LU>
#include <algorithm>
#include <limits>
#include <new>
#include <span>
#include <vector>

#include "face/engine/korvelin/box_solver.h"
#include "face/engine/korvelin/recycler.h"

namespace korvelin {

/// The values follow in the same block, which comes from the recycler: a face's update makes and drops dozens of
/// small matrices, of the same sizes in every frame.
struct alignas(16) Matrix {
  int rows, cols;
};

struct Solver {
  BoxSolver box;
};

namespace {

using Eigen::Map;
using Eigen::MatrixXd;

Map<MatrixXd> View(Matrix* mat) { return {reinterpret_cast<double*>(mat + 1), mat->rows, mat->cols}; }
Map<const MatrixXd> View(const Matrix* mat) { return {reinterpret_cast<const double*>(mat + 1), mat->rows, mat->cols}; }
std::span<const double> Values(const Matrix* mat) { return {View(mat).data(), std::size_t(View(mat).size())}; }

std::size_t BytesOf(Eigen::Index rows, Eigen::Index cols) { return sizeof(Matrix) + sizeof(double) * rows * cols; }

Matrix* Allocate(Eigen::Index rows, Eigen::Index cols) {
  return new (Recycler::Take(BytesOf(rows, cols))) Matrix{static_cast<int>(rows), static_cast<int>(cols)};
}

Matrix* Evaluate(const auto& expression) {
  Matrix* result = Allocate(expression.rows(), expression.cols());
  View(result).noalias() = expression;
  return result;
}

bool HasShape(const Matrix* mat, int rows, int cols) { return mat->rows == rows && mat->cols == cols; }
bool AreAlike(const Matrix* a, const Matrix* b) { return HasShape(a, b->rows, b->cols); }
bool IsBelow(int index, int end) { return index >= 0 && index < end; }

bool AreBelow(const int* indices, int count, int end) {
  return count >= 0 && std::all_of(indices, indices + count, [&](int index) { return IsBelow(index, end); });
}

bool IsFinite(std::span<const double> values) {
  return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

bool PlacePoints(Matrix* mat, const Matrix* R, const Eigen::Vector3d& t) {
  if (!HasShape(R, 3, 3) || mat->cols % 3 != 0) return false;
  const Eigen::Matrix3d rotation = View(R);
  Map<MatrixXd> values = View(mat);
  for (int x = 0; x < mat->cols; x += 3) {
    for (int row = 0; row < mat->rows; ++row) {
      auto point = values.block<1, 3>(row, x);
      point = (rotation * point.transpose() + t).eval();
    }
  }
  return true;
}

/// How `multiply` sums the three terms of each value of a product over three coordinates: down each column of its
/// fresh result, the pairs of rows that fill an aligned packet add the first two terms first, and a row left over at
/// either end adds the last two first. The values of a matrix start aligned, so a column's first aligned row is
/// decided by how many values come before it.
static_assert(Eigen::internal::packet_traits<double>::size == 2, "The pairs of rows are those of 16-byte packets");

struct PairedRows {
  PairedRows(Eigen::Index rows, Eigen::Index col) : begin((rows * col) % 2), end(begin + ((rows - begin) & ~1)) {}

  Eigen::Index begin, end;
};

/// Column `col` of such a product: each value is the sum over k of row r of column k of `a` (rows x 3, column-major)
/// times `b`[k]. Assigned to `out`, or added to it.
template <bool kAdd>
void SumOfThree(double* out, Eigen::Index rows, Eigen::Index col, const double* a, const Eigen::Vector3d& b) {
  using namespace Eigen::internal;
  using Packet = packet_traits<double>::type;
  const double *a0 = a, *a1 = a + rows, *a2 = a + 2 * rows;
  const PairedRows paired(rows, col);
  const Packet b0 = pset1<Packet>(b[0]), b1 = pset1<Packet>(b[1]), b2 = pset1<Packet>(b[2]);
  for (Eigen::Index r = paired.begin; r < paired.end; r += 2) {
    const Packet pairs = padd(padd(pmul(ploadu<Packet>(a0 + r), b0), pmul(ploadu<Packet>(a1 + r), b1)),
                              pmul(ploadu<Packet>(a2 + r), b2));
    pstoreu(out + r, kAdd ? padd(ploadu<Packet>(out + r), pairs) : pairs);
  }
  const auto single = [&](Eigen::Index r) {
    const double value = a0[r] * b[0] + (a1[r] * b[1] + a2[r] * b[2]);
    out[r] = kAdd ? out[r] + value : value;
  };
  for (Eigen::Index r = 0; r < paired.begin; ++r) single(r);
  for (Eigen::Index r = paired.end; r < rows; ++r) single(r);
}

/// Four doubles; where the processor has AVX, one register, and elsewhere two packets. They never cross a call, so
/// the convention for passing them does not matter.
using Quad = double __attribute__((vector_size(32)));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

[[gnu::always_inline]] inline Quad LoadQuad(const double* from) {
  Quad values;
  __builtin_memcpy(&values, from, sizeof values);
  return values;
}

[[gnu::always_inline]] inline void StoreQuad(double* to, Quad values) { __builtin_memcpy(to, &values, sizeof values); }

/// `SumOfThree` in lanes of four: column `col` of a (rows x 3) b, with b three values, assigned to `out` or added to
/// it. Every paired row sums as a packet does, whatever lane it falls in.
template <bool kAdd>
[[gnu::always_inline]] inline void SumOfThreeIn(double* out, Eigen::Index rows, Eigen::Index col, const double* a,
                                                const double* b) {
  const double *a0 = a, *a1 = a + rows, *a2 = a + 2 * rows;
  const double b0 = b[0], b1 = b[1], b2 = b[2];
  const Quad q0 = {b0, b0, b0, b0}, q1 = {b1, b1, b1, b1}, q2 = {b2, b2, b2, b2};
  const PairedRows paired(rows, col);
  Eigen::Index r = paired.begin;
  for (; r + 4 <= paired.end; r += 4) {
    const Quad sum = (LoadQuad(a0 + r) * q0 + LoadQuad(a1 + r) * q1) + LoadQuad(a2 + r) * q2;
    StoreQuad(out + r, kAdd ? LoadQuad(out + r) + sum : sum);
  }
  const auto set = [&](Eigen::Index row, double value) { out[row] = kAdd ? out[row] + value : value; };
  for (; r < paired.end; ++r) set(r, (a0[r] * b0 + a1[r] * b1) + a2[r] * b2);
  for (r = 0; r < paired.begin; ++r) set(r, a0[r] * b0 + (a1[r] * b1 + a2[r] * b2));
  for (r = paired.end; r < rows; ++r) set(r, a0[r] * b0 + (a1[r] * b1 + a2[r] * b2));
}

/// out += a b' for a and b of rows x 3 and out of rows x rows (all column-major), each value summed as
/// `SumOfThree<true>` sums it into column `col` with row `col` of b: (a0 b0 + a1 b1) + a2 b2 for the paired rows,
/// a0 b0 + (a1 b1 + a2 b2) for a row left over. Lanes of any width give those bits, so it runs four rows at a time.
[[gnu::always_inline]] inline void AddProductOfThreeIn(double* out, Eigen::Index rows, const double* a,
                                                       const double* b) {
  const double *a0 = a, *a1 = a + rows, *a2 = a + 2 * rows;
  for (Eigen::Index col = 0; col < rows; ++col) {
    double* const o = out + col * rows;
    const double b0 = b[col], b1 = b[col + rows], b2 = b[col + 2 * rows];
    const Quad q0 = {b0, b0, b0, b0}, q1 = {b1, b1, b1, b1}, q2 = {b2, b2, b2, b2};
    const PairedRows paired(rows, col);
    Eigen::Index r = paired.begin;
    for (; r + 4 <= paired.end; r += 4) {
      const Quad sum = (LoadQuad(a0 + r) * q0 + LoadQuad(a1 + r) * q1) + LoadQuad(a2 + r) * q2;
      StoreQuad(o + r, LoadQuad(o + r) + sum);
    }
    for (; r < paired.end; ++r) o[r] += (a0[r] * b0 + a1[r] * b1) + a2[r] * b2;
    for (r = 0; r < paired.begin; ++r) o[r] += a0[r] * b0 + (a1[r] * b1 + a2[r] * b2);
    for (r = paired.end; r < rows; ++r) o[r] += a0[r] * b0 + (a1[r] * b1 + a2[r] * b2);
  }
}

/// Turns each row of b, rows x 3 (column-major), by R as `PlacePoints` turns a point: its first two coordinates
/// (a packet) sum their first two terms first, its last one its last two, and the zero offset is added, which makes a
/// negative zero positive. Each row is its own, so the lanes run down the columns, four rows at a time.
[[gnu::always_inline]] inline void TurnRowsIn(double* b, Eigen::Index rows, const double* R) {
  double *x = b, *y = b + rows, *z = b + 2 * rows;
  Quad turn[9];
  for (int k = 0; k < 9; ++k) turn[k] = Quad{R[k], R[k], R[k], R[k]};
  const Quad &r00 = turn[0], &r10 = turn[1], &r20 = turn[2], &r01 = turn[3], &r11 = turn[4], &r21 = turn[5],
             &r02 = turn[6], &r12 = turn[7], &r22 = turn[8];
  const Quad zero = {0, 0, 0, 0};
  Eigen::Index r = 0;
  for (; r + 4 <= rows; r += 4) {
    const Quad qx = LoadQuad(x + r), qy = LoadQuad(y + r), qz = LoadQuad(z + r);
    StoreQuad(x + r, ((qx * r00 + qy * r01) + qz * r02) + zero);
    StoreQuad(y + r, ((qx * r10 + qy * r11) + qz * r12) + zero);
    StoreQuad(z + r, (qx * r20 + (qy * r21 + qz * r22)) + zero);
  }
  for (; r < rows; ++r) {
    const double px = x[r], py = y[r], pz = z[r];
    x[r] = ((px * R[0] + py * R[3]) + pz * R[6]) + 0.0;
    y[r] = ((px * R[1] + py * R[4]) + pz * R[7]) + 0.0;
    z[r] = (px * R[2] + (py * R[5] + pz * R[8])) + 0.0;
  }
}

#pragma GCC diagnostic pop

/// One point's terms of `AddSightTerms`, with b its m x 3 block of the shapes, not yet turned, and M room for as much.
[[gnu::always_inline]] inline void AddPointTermsIn(double* h, double* e, double* b, double* M, Eigen::Index rows,
                                                   const double* R, const double* N, const double* q) {
  TurnRowsIn(b, rows, R);
  for (Eigen::Index c = 0; c < 3; ++c) SumOfThreeIn<false>(M + c * rows, rows, c, b, N + 3 * c);
  AddProductOfThreeIn(h, rows, M, b);
  SumOfThreeIn<true>(e, rows, 0, M, q);
}

[[gnu::target("avx")]] void AddPointTermsWide(double* h, double* e, double* b, double* M, Eigen::Index rows,
                                              const double* R, const double* N, const double* q) {
  AddPointTermsIn(h, e, b, M, rows, R, N, q);
}

void AddPointTermsPlain(double* h, double* e, double* b, double* M, Eigen::Index rows, const double* R, const double* N,
                        const double* q) {
  AddPointTermsIn(h, e, b, M, rows, R, N, q);
}

/// Most of the fit's arithmetic. AVX's lanes, without fused multiply-adds, round every product and sum as the plain
/// packets do.
void AddPointTerms(double* h, double* e, double* b, double* M, Eigen::Index rows, const double* R, const double* N,
                   const double* q) {
  static const auto add = __builtin_cpu_supports("avx") ? AddPointTermsWide : AddPointTermsPlain;
  add(h, e, b, M, rows, R, N, q);
}

}  // namespace

Matrix* CreateMatrix(int row, int col, const double* data) {
  return row >= 0 && col >= 0 ? Evaluate(Map<const MatrixXd>(data, row, col)) : nullptr;
}

Matrix* Identity(int size) { return size >= 0 ? Evaluate(MatrixXd::Identity(size, size)) : nullptr; }

Matrix* Zero(int row, int col) { return row >= 0 && col >= 0 ? Evaluate(MatrixXd::Zero(row, col)) : nullptr; }

void Release(Matrix* mat) {
  if (mat) Recycler::Give(mat, BytesOf(mat->rows, mat->cols));
}

Matrix* Clone(const Matrix* mat) { return Evaluate(View(mat)); }

double* ToArray(const Matrix* mat, double* out) {
  std::ranges::copy(Values(mat), out);
  return out;
}

const double* Data(const Matrix* mat) { return View(mat).data(); }

bool Set(Matrix* mat, const double* data, int len) {
  if (len != View(mat).size()) return false;
  std::copy_n(data, len, View(mat).data());
  return true;
}

bool SetIJ(Matrix* mat, int i, int j, double val) {
  if (!IsBelow(i, mat->rows) || !IsBelow(j, mat->cols)) return false;
  View(mat)(i, j) = val;
  return true;
}

Matrix* scale(const Matrix* mat, double s) { return Evaluate(View(mat) * s); }

Matrix* add(const Matrix* a, const Matrix* b) { return AreAlike(a, b) ? Evaluate(View(a) + View(b)) : nullptr; }

Matrix* substract(const Matrix* a, const Matrix* b) { return AreAlike(a, b) ? Evaluate(View(a) - View(b)) : nullptr; }

Matrix* multiply(const Matrix* a, const Matrix* b) {
  if (a->cols != b->rows) return nullptr;
  // Most products are over the three coordinates, too shallow to repay the general routine's packing.
  if (a->cols == 3) return Evaluate(View(a).leftCols<3>().lazyProduct(View(b).topRows<3>()));
  return Evaluate(View(a) * View(b));
}

bool inplace_add(Matrix* a, const Matrix* b) {
  if (!AreAlike(a, b)) return false;
  View(a) += View(b);
  return true;
}

Matrix* Transpose(const Matrix* mat) { return Evaluate(View(mat).transpose()); }

Matrix* ldlt(const Matrix* A, const Matrix* b) {
  if (!HasShape(A, b->rows, b->rows) || b->rows == 0) return nullptr;
  // Unlike Eigen's LDLT, this factorisation takes any symmetric matrix and tells a singular one.
  Eigen::FullPivLU<MatrixXd> factors(View(A));
  if (IsFinite(Values(A)) && factors.setThreshold(1e-12).isInvertible())
    return Evaluate(MatrixXd(factors.solve(View(b))));
  return Evaluate(MatrixXd::Constant(b->rows, b->cols, std::numeric_limits<double>::quiet_NaN()));
}

Matrix* selectColumnByPointIndexs(const Matrix* A, const int* indices, int count) {
  if (!AreBelow(indices, count, A->cols / 3)) return nullptr;
  Matrix* result = Allocate(A->rows, 3 * count);
  for (int k = 0; k < count; ++k) View(result).middleCols<3>(3 * k) = View(A).middleCols<3>(3 * indices[k]);
  return result;
}

Matrix* selectRows(const Matrix* mat, const int* indices, int count) {
  if (!AreBelow(indices, count, mat->rows)) return nullptr;
  return Evaluate(View(mat)(Map<const Eigen::VectorXi>(indices, count), Eigen::all));
}

Matrix* Column(const Matrix* mat, int idx) { return IsBelow(idx, mat->cols) ? Evaluate(View(mat).col(idx)) : nullptr; }

Matrix* ColumnWiseSubstract(const Matrix* mat, const Matrix* off) {
  return HasShape(off, mat->rows, 1) ? Evaluate(View(mat).colwise() - View(off).col(0)) : nullptr;
}

bool Inplace_RT_rows(Matrix* mat, const Matrix* R, const Matrix* t) {
  return HasShape(t, 3, 1) && PlacePoints(mat, R, View(t));
}

bool Inplace_RotateRows(Matrix* A, const Matrix* R) { return PlacePoints(A, R, Eigen::Vector3d::Zero()); }

bool AddSightTerms(Matrix* H, Matrix* d, const Matrix* shapes, const int* rows, const Matrix* R,
                   const Matrix* projectors, const Matrix* points) {
  const int m = H->rows;
  if (!HasShape(H, m, m) || !HasShape(d, m, 1) || !HasShape(R, 3, 3) || points->rows != 1 || points->cols % 3 != 0 ||
      !HasShape(projectors, 3, points->cols) || shapes->cols != points->cols || !AreBelow(rows, m, shapes->rows))
    return false;
  const Map<const MatrixXd> from = View(shapes);
  Map<MatrixXd> h = View(H), e = View(d);
  std::vector<double, Recycler::Allocator<double>> blocks(std::size_t(6) * m);
  Map<MatrixXd> B(blocks.data(), m, 3), M(blocks.data() + std::size_t(3) * m, m, 3);
  for (int p = 0; p < points->cols / 3; ++p) {
    for (int k = 0; k < 3; ++k) {
      for (int r = 0; r < m; ++r) B(r, k) = from(rows[r], 3 * p + k);
    }
    const Eigen::Matrix3d N = Eigen::Matrix3d::Identity() - Map<const Eigen::Matrix3d>(View(projectors).data() + 9 * p);
    AddPointTerms(h.data(), e.data(), B.data(), M.data(), m, View(R).data(), N.data(), View(points).data() + 3 * p);
  }
  return true;
}

bool AddOffSightTerms(Matrix* offSight, Matrix* misses, const Matrix* projectors, const Matrix* points) {
  if (!HasShape(offSight, 3, 3) || !HasShape(misses, 3, 1) || points->rows != 3 ||
      !HasShape(projectors, 3, 3 * points->cols))
    return false;
  Map<MatrixXd> sum = View(offSight);
  for (int p = 0; p < points->cols; ++p) {
    const Eigen::Matrix3d N = Eigen::Matrix3d::Identity() - Map<const Eigen::Matrix3d>(View(projectors).data() + 9 * p);
    sum += N;
    SumOfThree<true>(View(misses).data(), 3, 0, N.data(), View(points).col(p));
  }
  return true;
}

Solver* CreateQPnonCvx(int N) { return N >= 0 ? new Solver{BoxSolver(N)} : nullptr; }

void ReleaseQPnonCvx(Solver* qp) { delete qp; }

bool QP_noncvx_complementary_BC(Solver* qp, const Matrix* Q, const Matrix* d, const double* l, const double* u,
                                double* x) {
  const int size = qp->box.Size();
  if (!HasShape(Q, size, size) || !HasShape(d, size, 1)) return false;
  const BoxSolver::Problem problem{Values(Q), Values(d), {l, l + size}, {u, u + size}};
  if (!std::ranges::all_of(std::array{problem.Q, problem.d, problem.lower, problem.upper}, IsFinite)) return false;
  if (!std::ranges::equal(problem.lower, problem.upper, std::less_equal())) return false;
  const std::span solution = qp->box.Solve(problem);
  if (!IsFinite(solution)) return false;
  std::ranges::copy(solution, x);
  return true;
}

}  // namespace korvelin
