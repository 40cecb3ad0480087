#pragma once

#include "ar/manipulation/gestures/gesture_recognizer.h"
#include "ar/manipulation/gestures/two_finger_gesture.h"

namespace quorva::ar {

/// Two fingers whose distance changes, in whatever direction they move.
class PinchGestureCustom final : public TwoFingerGesture<PinchGestureCustom> {
 public:
  using TwoFingerGesture::TwoFingerGesture;

  /// Pixels between the fingers, and how much the last update added.
  float Gap() const { return Length(Span()); }
  float GapDelta() const { return gapDelta_; }

 private:
  bool IsPastSlop() const override;
  void OnSpanChanged(Vec2 previous) override { gapDelta_ = Gap() - Length(previous); }

  float gapDelta_ = 0;
};

class PinchGestureRecognizerCustom final : public GestureRecognizer_QuorvaAR<PinchGestureCustom> {
 public:
  static constexpr float m_SlopInches = 0.05f;

 private:
  void TryCreateGestures() override { TryCreateTwoFingerGestureOnTouchBegan(); }
};

inline bool PinchGestureCustom::IsPastSlop() const {
  const float inches = TouchUtility::PixelsToInches(std::abs(Gap() - Length(StartSpan())));
  return inches >= PinchGestureRecognizerCustom::m_SlopInches;
}

}  // namespace quorva::ar
