#pragma once

#include "ar/manipulation/map_manipulator.h"

namespace quorva::ar {

/// Scales uniformly under a pinch anywhere on the screen. The scale stretches a little beyond its limits and springs
/// back afterwards; a pinch that goes far beyond them is cancelled.
/// `Base` is `ManipulatorCustom` or `ManipulatorForARMap`.
template <class Base>
class ElasticScaleManipulator : public Base {
 public:
  /// Starts from a scale that suits the main camera's distance.
  virtual void Init();

  float MinScale = 0.1f;
  float MaxScale = 3;  ///< Unless it is above `MinScale`, the scale is `MinScale`.

 protected:
  virtual Ref<Transform> Scaled() const { return this->target_T; }
  /// The elastic scale may be negative, which by default becomes 0. False skips the rest of the step.
  virtual bool ApplyScale(float scale) { return SetScale(std::max(scale, 0.0f)); }
  bool SetScale(float scale);
  void ReadRatio();

  void OnEnable() override;
  void OnStartManipulation(PinchGestureCustom&) override;
  void OnEndManipulation(PinchGestureCustom&) override { m_IsScaling = false; }

 private:
  bool CanStartManipulationForGesture(PinchGestureCustom&) final { return this->IsSelected(); }
  void OnContinueManipulation(PinchGestureCustom& gesture) final;
  void LateUpdate() final;

  float ScaleRange() const;
  float CurrentScale() const;

  float m_CurrentScaleRatio = 0;  ///< 0 at `MinScale` and 1 at `MaxScale`.
  bool m_IsScaling = false;

  QUORVA_DESCRIBE(ElasticScaleManipulator, Base, Fields(MinScale, MaxScale), Methods(Init));
};

extern template class ElasticScaleManipulator<ManipulatorCustom>;
extern template class ElasticScaleManipulator<ManipulatorForARMap>;

/// Scales its target, and calls `onStart` and `onEnd` around each pinch.
class ScaleManipulatorForQuorvaAR : public ElasticScaleManipulator<ManipulatorCustom> {
  void OnStartManipulation(PinchGestureCustom& gesture) final;
  void OnEndManipulation(PinchGestureCustom& gesture) final;

  QUORVA_DESCRIBE(ScaleManipulatorForQuorvaAR, ElasticScaleManipulator);
};

/// The same, in the pets' rig.
class ScaleManipulatorForQuorvaAR_Old final : public ScaleManipulatorForQuorvaAR {
  QUORVA_DESCRIBE(ScaleManipulatorForQuorvaAR_Old, ScaleManipulatorForQuorvaAR);
};

/// Scales a transform that its template names.
class ScaleManipulatorCustom final : public ElasticScaleManipulator<ManipulatorCustom> {
 public:
  ScaleManipulatorCustom() { MinScale = 0.3f; }

  /// Starts from a scale of 1.
  void Init() override;

 private:
  Ref<Transform> Scaled() const override { return targetTransform; }
  bool ApplyScale(float scale) override { return SetScale(scale); }

  Ref<Transform> targetTransform;

  QUORVA_DESCRIBE(ScaleManipulatorCustom, ElasticScaleManipulator, Fields(targetTransform));
};

}  // namespace quorva::ar
