/*
 * Keeps the scale as a ratio between its limits. A pinch adds to the ratio, CurrentScale turns it
 * into a scale with a damped overshoot, and LateUpdate springs it back once the pinch has ended.
 * Whoever sets the scale directly must call ReadRatio afterwards, or the next LateUpdate writes
 * the old ratio's scale over it.
 */
#include "ar/manipulation/scale_manipulators.h"

#include "platform/base/log.h"
#include "platform/render/camera.h"

namespace quorva::ar {
namespace {

constexpr float k_ElasticRatioLimit = 0.8f;
constexpr float k_Sensitivity = 0.75f;  // Of the ratio, for each inch.
constexpr float k_Elasticity = 0.15f;
constexpr float kSpringSpeed = 8;

/// What is shown of an overshoot: less than 1, however far it goes.
float ElasticDelta(float overshoot) { return (1 - 1 / (std::abs(overshoot) * k_Elasticity + 1)) * Sign(overshoot); }

}  // namespace

template <class Base>
void ElasticScaleManipulator<Base>::Init() {
  constexpr float kFarthest = 2;
  constexpr float kScalePerMetre = 0.5f / 0.3f * 1.1f;
  constexpr float kLargest = 0.3f;
  const float distance = Distance(Camera::Main()->GetTransform()->Position(), this->GetTransform()->Position());
  // With the default minimum, 0.1 metre gives about 0.18, and from about 0.16 metre on the result
  // is 0.3.
  SetScale(Clamp(std::min(distance, kFarthest) * kScalePerMetre, MinScale, kLargest));
  ReadRatio();
}

template <class Base>
void ElasticScaleManipulator<Base>::OnEnable() {
  Base::OnEnable();
  // There may be no transform to read yet when the component is enabled.
  if (Scaled()) ReadRatio();
}

template <class Base>
void ElasticScaleManipulator<Base>::OnStartManipulation(PinchGestureCustom&) {
  m_IsScaling = true;
  ReadRatio();
}

template <class Base>
void ElasticScaleManipulator<Base>::OnContinueManipulation(PinchGestureCustom& gesture) {
  // Fingers that part by one inch add 0.75 to the ratio.
  m_CurrentScaleRatio += k_Sensitivity * TouchUtility::PixelsToInches(gesture.GapDelta());
  if (!ApplyScale(CurrentScale())) return;
  // The ratio may run from -0.8 to 1.8 before the pinch is cancelled.
  if (m_CurrentScaleRatio < -k_ElasticRatioLimit || m_CurrentScaleRatio > 1 + k_ElasticRatioLimit) gesture.Cancel();
}

template <class Base>
void ElasticScaleManipulator<Base>::LateUpdate() {
  if (m_IsScaling || !Scaled()) return;
  // Inside the limits the ratio is its own goal and does not change.
  m_CurrentScaleRatio = Lerp(m_CurrentScaleRatio, Clamp01(m_CurrentScaleRatio), kSpringSpeed * Time::Delta());
  ApplyScale(CurrentScale());
}

template <class Base>
bool ElasticScaleManipulator<Base>::SetScale(float scale) {
  Scaled()->SetLocalScale(Vec3(scale));
  return true;
}

template <class Base>
void ElasticScaleManipulator<Base>::ReadRatio() {
  const float range = ScaleRange();
  // Equal or reversed limits give a range of 0, which must not be divided by.
  m_CurrentScaleRatio = range > 0 ? (Scaled()->LocalScale().x - MinScale) / range : 0;
}

template <class Base>
float ElasticScaleManipulator<Base>::ScaleRange() const {
  if (MinScale <= MaxScale) return MaxScale - MinScale;
  LogError("minScale must be smaller than maxScale.");
  return 0;
}

template <class Base>
float ElasticScaleManipulator<Base>::CurrentScale() const {
  const float clamped = Clamp01(m_CurrentScaleRatio);
  // With limits of 0.1 and 3, a ratio of 1.8 overshoots by 0.8, shown as about 0.107, for a scale
  // of about 3.31.
  return MinScale + (clamped + ElasticDelta(m_CurrentScaleRatio - clamped)) * ScaleRange();
}

// The members are defined in this source file, so another base needs a line here and an extern one
// in the header.
template class ElasticScaleManipulator<ManipulatorCustom>;
template class ElasticScaleManipulator<ManipulatorForARMap>;

void ScaleManipulatorForQuorvaAR::OnStartManipulation(PinchGestureCustom& gesture) {
  onStart();
  // Must still be called: the base marks the pinch as running, which holds the spring back.
  ElasticScaleManipulator::OnStartManipulation(gesture);
}

void ScaleManipulatorForQuorvaAR::OnEndManipulation(PinchGestureCustom& gesture) {
  onEnd();
  ElasticScaleManipulator::OnEndManipulation(gesture);
}

void ScaleManipulatorCustom::Init() {
  SetScale(1);
  ReadRatio();
}

}  // namespace quorva::ar
