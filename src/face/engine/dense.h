/*
 * Keeps plain arrays and matrices in ordinary memory, for loading and converting data. A matrix
 * stores its elements in one vector, column after column, and both element and column access go
 * through a single bounds-checked index calculation.
 */
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/base/error.h"

namespace quorva::face {

/// Plain values, for conversions and storage. Arithmetic is `EigenMatrix`'s. Each owns its values, and a copy copies
/// them.
template <class T>
using DenseVector = std::vector<T>;

template <class T>
class DenseMatrix final {
 public:
  DenseMatrix() = default;
  // Elements start value-initialised, which is zero for numbers. The row count is widened first,
  // so the product is not taken in `int`.
  DenseMatrix(int rows, int cols) : rows_(rows), cols_(cols), values_(std::size_t(rows) * cols) {}
  /// Takes the first rows x cols values, column after column.
  template <class Values>
  DenseMatrix(int rows, int cols, const Values& values) : DenseMatrix(rows, cols) {
    // Too few values throw before the copy could read past their end; surplus ones are ignored.
    if (values.size() < values_.size()) Fail("{} values cannot fill a {}x{} matrix", values.size(), rows, cols);
    std::copy_n(values.begin(), values_.size(), values_.begin());
  }

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  const DenseVector<T>& Values() const { return values_; }
  // A view into the matrix's own memory, which must not outlive it.
  std::span<const T> Column(int col) const { return {&values_[Index(0, col)], std::size_t(rows_)}; }
  T& operator()(int row, int col) { return values_[Index(row, col)]; }
  T operator()(int row, int col) const { return values_[Index(row, col)]; }

  DenseMatrix Transposed() const {
    DenseMatrix result(cols_, rows_);
    for (int col = 0; col < cols_; ++col) {
      for (int row = 0; row < rows_; ++row) result(col, row) = (*this)(row, col);
    }
    return result;
  }

 private:
  std::size_t Index(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
      Fail("a {}x{} matrix has no ({}, {})", rows_, cols_, row, col);
    // In a 3x2 matrix, (1, 1) is at 1 + 1 * 3 = 4.
    return row + std::size_t(col) * rows_;
  }

  int rows_ = 0;
  int cols_ = 0;
  DenseVector<T> values_;
};

}  // namespace quorva::face
