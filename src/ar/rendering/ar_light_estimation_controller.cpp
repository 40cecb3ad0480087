#include "ar/rendering/ar_light_estimation_controller.h"

#include "ar/session/ar_camera_manager.h"
#include "platform/device/frame.h"
#include "platform/render/lighting.h"

namespace quorva::ar {
namespace {

bool IsDirectRig() {
  const EARCamera type = ARCameraManager::ARType();
  return type == EARCamera::GoogleARCore_Back || type == EARCamera::GoogleARCore_Front;
}

/// An intensity of 1 is that of an ordinarily lit room.
void PublishAmbient(Color correction, float intensity) {
  const Color scaled = correction * intensity;
  Shader::Globals().SetColor("_GlobalColorCorrection",
                             {Clamp01(scaled.r), Clamp01(scaled.g), Clamp01(scaled.b), Clamp01(scaled.a)});
  Shader::Globals().SetFloat("_GlobalLightEstimation", intensity);
}

}  // namespace

void ArLightEstimationController::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  customer.Subscription_EventMessage(core::C_ARCamera::Cb_ARCameraChangeEnd, this,
                                     &ArLightEstimationController::OnCameraChanged);
}

void ArLightEstimationController::LightEstimationEnable() {
  if (IsDirectRig()) SetEnabled(true);
}

void ArLightEstimationController::OnCameraChanged(Arguments args) {
  if (!args.Flag(2) || IsDirectRig()) return;
  StartTask(ReturnWithDirectRig());
}

/// Disabled, it is off the bus and hears of no further change, so it has to look.
Task ArLightEstimationController::ReturnWithDirectRig() {
  // It leaves the bus only after the change has been delivered: a customer that leaves in the middle of a delivery
  // makes the next one miss it, and the photographing rig, which would then never take the new camera, may be next.
  co_await NextFrame();
  if (IsDirectRig()) co_return;
  SetEnabled(false);
  while (!Enabled()) {
    co_await RealSeconds(1);
    LightEstimationEnable();
  }
}

void ArLightEstimationController::LateUpdate() {
  if (!bARMode) return PublishAmbient(Color::White(), 1);

  const LightEstimate estimate = Frame::EstimateLight();
  if (!estimate.valid || estimate.mode == LightEstimationMode::Disabled) return;
  if (estimate.mode == LightEstimationMode::AmbientIntensity) {
    PublishAmbient(estimate.colorCorrection, estimate.pixelIntensity / LightEstimate::kMiddleGray);
  } else {
    ApplyEnvironment(estimate);
  }
}

void ArLightEstimationController::ApplyEnvironment(const LightEstimate& estimate) {
  if (std::exchange(_lightEstimateTimestamp, estimate.timestamp) == estimate.timestamp) return;

  Lighting& lighting = Lighting::Get();
  lighting.ambientMode = AmbientMode::Skybox;
  lighting.ambientProbe = estimate.ambientProbe;
  if (estimate.mode == LightEstimationMode::EnvironmentalHDRWithReflections) {
    lighting.reflectionMode = ReflectionMode::Custom;
    lighting.customReflection = estimate.reflection;
  }
}

}  // namespace quorva::ar
