#pragma once

#include "ar/manipulation/gestures/gesture.h"
#include "ar/manipulation/gestures/gesture_recognizer.h"

namespace quorva::ar {

/// One finger pressed and released in place. It starts with the touch and reports no updates; it was a tap only if
/// it finishes without being cancelled.
class TapGestureCustom final : public Gesture_QuorvaAR<TapGestureCustom> {
 public:
  explicit TapGestureCustom(const Touch& touch) : fingerId_(touch.fingerId), startPosition_(touch.position) {}

  int FingerId() const { return fingerId_; }
  Vec2 StartPosition() const { return startPosition_; }

 private:
  bool CanStart() override;
  void OnStart() override { TargetObject = FindGestureTarget(startPosition_); }
  bool UpdateGesture() override;
  bool HasStrayed(const Touch& touch) const;

  int fingerId_;
  Vec2 startPosition_;
  float m_ElapsedTime = 0;
};

class TapGestureRecognizerCustom final : public GestureRecognizer_QuorvaAR<TapGestureCustom> {
 public:
  static constexpr float m_TimeSeconds = 0.3f;
  static constexpr float m_SlopInches = 0.1f;

 private:
  void TryCreateGestures() override { TryCreateOneFingerGestureOnTouchBegan(); }
};

}  // namespace quorva::ar
