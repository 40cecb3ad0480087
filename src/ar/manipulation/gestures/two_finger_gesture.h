#pragma once

#include <optional>

#include "ar/manipulation/gestures/gesture.h"
#include "ar/manipulation/gestures/touch_utility.h"
#include "platform/input/input.h"

namespace quorva::ar {

/// A gesture that follows the span, the vector from its first finger to its second. The first such gesture to start
/// retains both fingers, which cancels the others that wait for either.
template <class T>
class TwoFingerGesture : public Gesture_QuorvaAR<T> {
 public:
  TwoFingerGesture(const Touch& first, const Touch& second)
      : FingerId1(first.fingerId),
        FingerId2(second.fingerId),
        StartPosition1(first.position),
        StartPosition2(second.position) {}

  const int FingerId1;
  const int FingerId2;
  const Vec2 StartPosition1;
  const Vec2 StartPosition2;

 protected:
  Vec2 StartSpan() const { return StartPosition2 - StartPosition1; }
  /// As of the last frame in which a finger moved.
  Vec2 Span() const { return span_; }

 private:
  struct Fingers {
    bool Either(TouchPhase phase) const { return first.phase == phase || second.phase == phase; }
    bool AreStill() const { return first.deltaPosition == Vec2(0) && second.deltaPosition == Vec2(0); }
    Vec2 Span() const { return second.position - first.position; }

    Touch first;
    Touch second;
  };

  /// Whether `Span` differs enough from `StartSpan`.
  virtual bool IsPastSlop() const = 0;
  virtual void OnSpanChanged(Vec2 previous) = 0;

  std::optional<Fingers> FindFingers() const {
    const std::optional<Touch> first = Input::FindTouch(FingerId1);
    const std::optional<Touch> second = Input::FindTouch(FingerId2);
    return first && second ? std::optional(Fingers{*first, *second}) : std::nullopt;
  }

  bool CanStart() final {
    const std::optional<Fingers> fingers = FindFingers();
    if (!fingers || TouchUtility::IsFingerIdRetained(FingerId1) || TouchUtility::IsFingerIdRetained(FingerId2)) {
      this->Cancel();
      return false;
    }
    if (fingers->AreStill()) return false;
    span_ = fingers->Span();
    return IsPastSlop();
  }

  void OnStart() final {
    TouchUtility::LockFingerId(FingerId1);
    TouchUtility::LockFingerId(FingerId2);
  }

  bool UpdateGesture() final {
    const std::optional<Fingers> fingers = FindFingers();
    if (!fingers || fingers->Either(TouchPhase::Canceled)) {
      this->Cancel();
    } else if (fingers->Either(TouchPhase::Ended)) {
      this->Complete();
    } else if (fingers->Either(TouchPhase::Moved)) {
      OnSpanChanged(std::exchange(span_, fingers->Span()));
      return true;
    }
    return false;
  }

  void OnFinish() final {
    TouchUtility::ReleaseFingerId(FingerId1);
    TouchUtility::ReleaseFingerId(FingerId2);
  }

  Vec2 span_;
};

}  // namespace quorva::ar
