/*
 * Wraps korvelin's matrix functions in objects that own their results. An operation passes raw
 * handles to the library and puts the pointer that comes back into a new object. The row and
 * column counts given there are the wrapper's own record, so they must agree with what the library
 * made. Handles are fetched through a check that throws for an empty or disposed matrix. In-place
 * operations are seen by all copies that share the matrix.
 */
#include "face/engine/eigen_matrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "face/engine/korvelin/recycler.h"
#include "platform/base/log.h"

namespace quorva::face {

namespace EigenNativeInterface = ::korvelin;

bool LogAssert(bool condition, const char* expectation) {
  if (!condition) LogError("Assertion failed: {}", expectation);
  return condition;
}

// Turns a refusal by the library, a null pointer or false, into an exception, and passes any other
// result through. The message gives this matrix's size, not the other operand's.
template <class Result>
Result EigenMatrix::Require(Result result, const char* what) const {
  if (!result) Fail("{} does not fit a {}x{} matrix", what, row_, col_);
  return result;
}

// Too few values become a null handle, on which the adopting constructor throws, so the library
// never reads past their end. The product is widened to keep large sizes from overflowing `int`.
EigenMatrix::EigenMatrix(int row, int col, std::span<const double> values)
    : EigenMatrix(row, col,
                  std::ssize(values) >= std::ptrdiff_t(row) * col
                      ? EigenNativeInterface::CreateMatrix(row, col, values.data())
                      : nullptr) {}

EigenMatrix::EigenMatrix(int row, int col, korvelin::Matrix* handle)
    : owner_(korvelin::Recycler::Share<Owner>()), row_(row), col_(col) {
  // The sizes are set by now, so a null handle is reported with the size that was asked for.
  owner_->matPtr = Require(handle, "the data");
}

EigenMatrix EigenMatrix::Identity(int size) { return {size, size, EigenNativeInterface::Identity(size)}; }

EigenMatrix EigenMatrix::Zero(int row, int col) { return {row, col, EigenNativeInterface::Zero(row, col)}; }

void EigenMatrix::Dispose() {
  // Nulling the pointer in the shared owner makes every copy test false, and keeps the owner's
  // destructor from releasing the same matrix again.
  if (owner_) EigenNativeInterface::Release(std::exchange(owner_->matPtr, nullptr));
}

korvelin::Matrix* EigenMatrix::Handle() const {
  if (!*this) Fail("the matrix is empty or has been disposed");
  return owner_->matPtr;
}

DenseVector<double> EigenMatrix::ToArray() const {
  DenseVector<double> values(std::size_t(row_) * col_);
  EigenNativeInterface::ToArray(Handle(), values.data());
  return values;
}

std::span<const double> EigenMatrix::Values() const {
  return {EigenNativeInterface::Data(Handle()), std::size_t(row_) * col_};
}

bool EigenMatrix::IsFinite() const {
  return std::ranges::all_of(Values(), [](double value) { return std::isfinite(value); });
}

bool EigenMatrix::AssertSameShape(const EigenMatrix& other) const {
  return LogAssert(row_ == other.row_ && col_ == other.col_, "the matrices have the same shape");
}

void EigenMatrix::Set(int i, int j, double val) {
  Require(EigenNativeInterface::SetIJ(Handle(), i, j, val), "the element's index");
}

void EigenMatrix::Set(std::span<const double> data) {
  // A wrong count is only logged, unlike a bad index in the overload above, which throws.
  LogAssert(EigenNativeInterface::Set(Handle(), data.data(), static_cast<int>(data.size())),
            "there is one value for each element");
}

void EigenMatrix::Inplace_Add(const EigenMatrix& mat) {
  if (AssertSameShape(mat)) EigenNativeInterface::inplace_add(Handle(), mat.Handle());
}

void EigenMatrix::Inplace_RT_rows(const EigenMatrix& R, const EigenMatrix& tl) {
  Require(EigenNativeInterface::Inplace_RT_rows(Handle(), R.Handle(), tl.Handle()), "the pose");
}

void EigenMatrix::Inplace_RotateRows(const EigenMatrix& R) {
  Require(EigenNativeInterface::Inplace_RotateRows(Handle(), R.Handle()), "the rotation");
}

EigenMatrix EigenMatrix::Clone() const { return {row_, col_, EigenNativeInterface::Clone(Handle())}; }

EigenMatrix EigenMatrix::Transpose() const { return {col_, row_, EigenNativeInterface::Transpose(Handle())}; }

EigenMatrix EigenMatrix::operator*(double s) const { return {row_, col_, EigenNativeInterface::scale(Handle(), s)}; }

EigenMatrix EigenMatrix::operator+(const EigenMatrix& other) const {
  // On a mismatch the result is still a separate matrix with this one's shape and values, so
  // changing it does not reach the operand.
  if (!AssertSameShape(other)) return Clone();
  return {row_, col_, EigenNativeInterface::add(Handle(), other.Handle())};
}

EigenMatrix EigenMatrix::operator-(const EigenMatrix& other) const {
  if (!AssertSameShape(other)) return Clone();
  return {row_, col_, EigenNativeInterface::substract(Handle(), other.Handle())};
}

EigenMatrix EigenMatrix::operator*(const EigenMatrix& other) const {
  // A mismatch is logged and then thrown, where a sum would return a clone. A 3x3 times a 3x1
  // passes, as 3 equals 3, and gives a 3x1.
  if (!LogAssert(col_ == other.row_, "a product's inner dimensions are equal")) throw Error("");
  return {row_, other.col_, EigenNativeInterface::multiply(Handle(), other.Handle())};
}

EigenMatrix EigenMatrix::ldlt(const EigenMatrix& b) const {
  // A singular matrix does not throw here but shows in the values, so test the result with
  // `IsFinite`.
  return {col_, b.col_, Require(EigenNativeInterface::ldlt(Handle(), b.Handle()), "the right-hand side")};
}

EigenMatrix EigenMatrix::SelectPointColumns(std::span<const int> idxs) const {
  const int count = static_cast<int>(idxs.size());
  // Each index takes three columns: {0, 2} picks columns 0 to 2 and 6 to 8, and the result has 6.
  return {row_, 3 * count,
          Require(EigenNativeInterface::selectColumnByPointIndexs(Handle(), idxs.data(), count), "a point's index")};
}

EigenMatrix EigenMatrix::SelectRows(std::span<const int> idxs) const {
  const int count = static_cast<int>(idxs.size());
  return {count, col_, Require(EigenNativeInterface::selectRows(Handle(), idxs.data(), count), "a row's index")};
}

EigenMatrix EigenMatrix::Column(int idx) const {
  return {row_, 1, Require(EigenNativeInterface::Column(Handle(), idx), "the column's index")};
}

EigenMatrix EigenMatrix::ColumnWiseSubstract(const EigenMatrix& col) const {
  return {row_, col_, Require(EigenNativeInterface::ColumnWiseSubstract(Handle(), col.Handle()), "the column")};
}

}  // namespace quorva::face
