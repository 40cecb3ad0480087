#pragma once

#include "ar/manipulation/gestures/gesture.h"
#include "ar/manipulation/gestures/gesture_recognizer.h"

namespace quorva::ar {

/// The primary pointer moving while it is held. A second finger cancels it.
class DragGestureCustom final : public Gesture_QuorvaAR<DragGestureCustom> {
 public:
  Vec2 StartPosition() const { return startPosition_; }
  Vec2 Position() const { return position_; }
  /// Pixels since the last update.
  Vec2 Delta() const { return delta_; }

 private:
  bool CanStart() override;
  void OnStart() override;
  bool UpdateGesture() override;

  Vec2 startPosition_ = Input::MousePosition();
  Vec2 position_ = startPosition_;
  Vec2 delta_;
};

class DragGestureRecognizerCustom final : public GestureRecognizer_QuorvaAR<DragGestureCustom> {
 public:
  static constexpr float m_SlopInches = 0.1f;

 private:
  void TryCreateGestures() override {
    if (Input::GetMouseButtonDown()) CreateGesture();
  }
};

}  // namespace quorva::ar
