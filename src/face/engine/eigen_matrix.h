#pragma once

#include <memory>
#include <span>

#include "face/engine/dense.h"
#include "face/engine/korvelin/korvelin.h"

namespace quorva::face {

/// A matrix held by korvelin. Copies share it, and it is released when the last goes; `Clone` makes another.
/// Values are in column-major order, and "point p" of a row is its columns 3p to 3p + 2.
///
/// Sums and `Set` with the wrong shape are logged and change nothing. Any other misfit, such as an index that does
/// not exist, throws, and so does using a matrix that is empty or disposed.
class EigenMatrix final {
 public:
  EigenMatrix() = default;
  EigenMatrix(int row, int col, std::span<const double> values);
  /// Adopts the handle.
  EigenMatrix(int row, int col, korvelin::Matrix* handle);
  explicit EigenMatrix(const DenseMatrix<double>& dense) : EigenMatrix(dense.Rows(), dense.Cols(), dense.Values()) {}
  /// One row.
  explicit EigenMatrix(std::span<const double> row) : EigenMatrix(1, static_cast<int>(row.size()), row) {}
  static EigenMatrix Identity(int size);
  static EigenMatrix Zero(int row, int col);

  explicit operator bool() const { return owner_ && owner_->matPtr; }
  bool IsSameObject(const EigenMatrix& other) const { return owner_ == other.owner_; }
  /// Releases the matrix now, for all that share it.
  void Dispose();

  int rows() const { return row_; }
  int cols() const { return col_; }
  korvelin::Matrix* Handle() const;
  DenseVector<double> ToArray() const;
  /// The values themselves, read in place: they last as long as the matrix, and change as it does.
  std::span<const double> Values() const;
  DenseMatrix<double> ToDenseMatrix() const { return {row_, col_, ToArray()}; }
  bool IsFinite() const;

  void Set(int i, int j, double val);
  void Set(std::span<const double> data);
  void Inplace_Add(const EigenMatrix& mat);
  /// Every point p of every row becomes R p + tl.
  void Inplace_RT_rows(const EigenMatrix& R, const EigenMatrix& tl);
  void Inplace_RotateRows(const EigenMatrix& R);

  EigenMatrix Clone() const;
  EigenMatrix Transpose() const;
  EigenMatrix operator*(double s) const;
  EigenMatrix operator/(double s) const { return *this * (1 / s); }
  EigenMatrix operator+(const EigenMatrix& other) const;
  EigenMatrix operator-(const EigenMatrix& other) const;
  EigenMatrix operator*(const EigenMatrix& other) const;
  /// The x with this * x = b; not finite if this symmetric matrix is singular.
  EigenMatrix ldlt(const EigenMatrix& b) const;

  EigenMatrix SelectPointColumns(std::span<const int> idxs) const;
  EigenMatrix SelectRows(std::span<const int> idxs) const;
  EigenMatrix Column(int idx) const;
  EigenMatrix ColumnWiseSubstract(const EigenMatrix& col) const;

 private:
  struct Owner {
    ~Owner() { korvelin::Release(matPtr); }
    korvelin::Matrix* matPtr = nullptr;
  };

  bool AssertSameShape(const EigenMatrix& other) const;
  template <class Result>
  Result Require(Result result, const char* what) const;

  std::shared_ptr<Owner> owner_;
  int row_ = 0;
  int col_ = 0;
};

struct SolverDeleter {
  void operator()(korvelin::Solver* solver) const { korvelin::ReleaseQPnonCvx(solver); }
};
using SolverHandle = std::unique_ptr<korvelin::Solver, SolverDeleter>;

/// Logs an error unless the condition holds, and returns the condition.
bool LogAssert(bool condition, const char* expectation);

}  // namespace quorva::face
