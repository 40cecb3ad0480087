#pragma once

#include "core/behaviour/quorva_ar_behavior.h"
#include "platform/device/camera_data.h"

namespace quorva::ar {

/// Lights drawn objects as the real room is lit. An ambient-intensity estimate becomes the globals
/// "_GlobalColorCorrection" and "_GlobalLightEstimation"; an HDR one becomes the scene's ambient light and reflection.
/// It disables itself for as long as a rig of another integration than the direct one runs.
class ArLightEstimationController final : public core::QuorvaARBehavior {
 public:
  /// Enables it, if the rig is a direct one.
  void LightEstimationEnable();

  bool bARMode = true;  ///< Without it, both globals are neutral.

 private:
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void LateUpdate() override;
  void OnCameraChanged(Arguments args);
  Task ReturnWithDirectRig();
  void ApplyEnvironment(const LightEstimate& estimate);

  std::int64_t _lightEstimateTimestamp = -1;

  QUORVA_DESCRIBE(ArLightEstimationController, QuorvaARBehavior, Fields(bARMode), Methods(LightEstimationEnable));
};

}  // namespace quorva::ar
