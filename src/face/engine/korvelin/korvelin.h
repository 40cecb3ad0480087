#pragma once

/// The facial engine's linear algebra: plain functions over handles, so that no other code has to compile Eigen.
///
/// Values cross in column-major order. "Point p" of a row is its columns 3p, 3p + 1 and 3p + 2. A returned matrix is
/// the caller's to `Release`. Arguments that do not fit each other give null or false, and nothing is changed.
namespace korvelin {

struct Matrix;
struct Solver;

Matrix* CreateMatrix(int row, int col, const double* data);
Matrix* Identity(int size);
Matrix* Zero(int row, int col);
void Release(Matrix* mat);
Matrix* Clone(const Matrix* mat);
/// Returns `out`.
double* ToArray(const Matrix* mat, double* out);
/// The values themselves, as long as the matrix lives.
const double* Data(const Matrix* mat);
bool Set(Matrix* mat, const double* data, int len);
bool SetIJ(Matrix* mat, int i, int j, double val);

Matrix* scale(const Matrix* mat, double s);
Matrix* add(const Matrix* a, const Matrix* b);
Matrix* substract(const Matrix* a, const Matrix* b);
Matrix* multiply(const Matrix* a, const Matrix* b);
bool inplace_add(Matrix* a, const Matrix* b);
Matrix* Transpose(const Matrix* mat);
/// The x with A x = b, for a symmetric A. All NaN if A is singular.
Matrix* ldlt(const Matrix* A, const Matrix* b);

Matrix* selectColumnByPointIndexs(const Matrix* A, const int* indices, int count);
Matrix* selectRows(const Matrix* mat, const int* indices, int count);
Matrix* Column(const Matrix* mat, int idx);
/// Each column minus the column `off`.
Matrix* ColumnWiseSubstract(const Matrix* mat, const Matrix* off);
/// Every point p of every row becomes R p + t.
bool Inplace_RT_rows(Matrix* mat, const Matrix* R, const Matrix* t);
bool Inplace_RotateRows(Matrix* A, const Matrix* R);

/// The terms of a least-squares fit of shape weights to lines of sight, added to H (m x m) and d (m x 1) point after
/// point. For point p: B is its m x 3 block in the `rows` of `shapes` (a row of points for each shape, m = H's size),
/// with each of its points turned by R; V, the projector onto its line of sight, is its 3 x 3 block of `projectors`;
/// and M = B (I - V). Then H += M B' and d += M q, for q the point p of `points` (one row of points). Every sum is the
/// one that those products and additions of matrices make, to the bit.
bool AddSightTerms(Matrix* H, Matrix* d, const Matrix* shapes, const int* rows, const Matrix* R,
                   const Matrix* projectors, const Matrix* points);

/// The sums of a least-squares offset onto lines of sight, added point after point: with N = I - V for V the 3 x 3
/// block of point p in `projectors`, `offSight` (3 x 3) += N and `misses` (3 x 1) += N c, for c column p of `points`
/// (3 x n). Every sum is the one that those products and additions of matrices make, to the bit.
bool AddOffSightTerms(Matrix* offSight, Matrix* misses, const Matrix* projectors, const Matrix* points);

/// A solver for N variables. It keeps working memory only: no answer depends on an earlier one.
Solver* CreateQPnonCvx(int N);
void ReleaseQPnonCvx(Solver* qp);
/// Writes to x a local minimum of x'Qx / 2 + d'x within l <= x <= u. Q is symmetric and may be indefinite.
/// False, and x untouched, if a value is not finite or a lower bound exceeds its upper one.
bool QP_noncvx_complementary_BC(Solver* qp, const Matrix* Q, const Matrix* d, const double* l, const double* u,
                                double* x);

}  // namespace korvelin
