/*
 * Judges one finger's touch as a tap or not: a finger that is already retained cancels it before
 * it starts, and afterwards a lost touch, too long a press or too much movement cancels it, while
 * a release completes it.
 */
#include "ar/manipulation/gestures/tap_gesture.h"

namespace quorva::ar {

bool TapGestureCustom::CanStart() {
  if (!TouchUtility::IsFingerIdRetained(fingerId_)) return true;
  Cancel();
  return false;
}

bool TapGestureCustom::UpdateGesture() {
  const std::optional<Touch> touch = Input::FindTouch(fingerId_);
  if (touch) m_ElapsedTime += touch->deltaTime;
  // The missing touch is tested first, because `HasStrayed` dereferences it. A release that comes
  // too late is caught here too, before `Ended` is looked at.
  if (!touch || m_ElapsedTime > TapGestureRecognizerCustom::m_TimeSeconds || HasStrayed(*touch)) {
    Cancel();
  } else if (touch->phase == TouchPhase::Ended) {
    Complete();
  }
  return false;
}

bool TapGestureCustom::HasStrayed(const Touch& touch) const {
  const float inches = TouchUtility::PixelsToInches(Distance(touch.position, startPosition_));
  return touch.phase == TouchPhase::Moved && inches > TapGestureRecognizerCustom::m_SlopInches;
}

}  // namespace quorva::ar
