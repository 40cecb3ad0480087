#pragma once

#include <array>

#include "face/engine/depend_object.h"
#include "face/engine/eigen_matrix.h"

namespace quorva::face {

/// Where a person lies along the face model's identity axes. Zero is the average face. Each user holds its own, and
/// a change has the user's blender made anew when it is next read.
class PCAcoord final : public DependObject<> {
 public:
  static constexpr int size = 9;
  using Coefficients = std::array<double, size>;

  const Coefficients& coef() const { return coef_; }
  void SetCoef(const Coefficients& value) {
    coef_ = value;
    notifyChange();
  }

  double operator[](int axis) const { return coef_.at(axis); }
  auto begin() const { return coef_.begin(); }
  auto end() const { return coef_.end(); }
  /// A copy, as one row.
  operator EigenMatrix() const { return EigenMatrix(coef_); }

 private:
  Coefficients coef_{};
};

}  // namespace quorva::face
