#pragma once

#include "face/engine/blend_shape_enum.h"
#include "face/engine/depend_object.h"
#include "face/engine/eigen_matrix.h"

namespace quorva::face {

/// How much of each blend shape a face shows: 0 is neutral, and fitted weights reach 1.5. Copies share the weights.
class BlendWeight final : public DependObject<> {
 public:
  using Weights = std::array<double, kBlendShapeCount>;

  static constexpr const auto& BlendShapeKeys = kBlendShapeNames;
  /// Every shape that has a weight, in order.
  static constexpr auto kitBLend = [] {
    std::array<BlendShapeEnum, kBlendShapeCount> shapes{};
    for (int i = 0; i < kBlendShapeCount; ++i) shapes[i] = static_cast<BlendShapeEnum>(i);
    return shapes;
  }();

  const std::shared_ptr<Weights>& weights() const { return weights_; }
  /// Shares the array, and marks the dependants stale. Nothing else here does.
  void SetWeights(std::shared_ptr<Weights> value) {
    weights_ = std::move(value);
    notifyChange();
  }
  void SetZero() { weights_->fill(0); }

  double operator[](BlendShapeEnum shape) const { return weights_->at(static_cast<int>(shape)); }
  double& operator[](BlendShapeEnum shape) { return weights_->at(static_cast<int>(shape)); }
  Weights::const_iterator begin() const { return weights_->begin(); }
  Weights::const_iterator end() const { return weights_->end(); }
  /// A copy, as one row.
  operator EigenMatrix() const { return EigenMatrix(*weights_); }

 private:
  std::shared_ptr<Weights> weights_ = std::make_shared<Weights>();
};

}  // namespace quorva::face
