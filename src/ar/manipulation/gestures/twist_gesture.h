#pragma once

#include "ar/manipulation/gestures/gesture_recognizer.h"
#include "ar/manipulation/gestures/two_finger_gesture.h"

namespace quorva::ar {

/// Two fingers turning about each other.
class TwistGestureCustom final : public TwoFingerGesture<TwistGestureCustom> {
 public:
  using TwoFingerGesture::TwoFingerGesture;

  /// Degrees counter-clockwise since the last update.
  float DeltaRotation() const { return deltaRotation_; }

 private:
  /// More than fingers turn by accident before their pinch has started.
  static constexpr float kSlopDegrees = 8;

  bool IsPastSlop() const override { return Angle(StartSpan(), Span()) >= kSlopDegrees; }
  void OnSpanChanged(Vec2 previous) override { deltaRotation_ = SignedAngle(previous, Span()); }

  float deltaRotation_ = 0;
};

class TwistGestureRecognizerCustom final : public GestureRecognizer_QuorvaAR<TwistGestureCustom> {
  void TryCreateGestures() override { TryCreateTwoFingerGestureOnTouchBegan(); }
};

}  // namespace quorva::ar
