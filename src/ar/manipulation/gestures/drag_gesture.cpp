/*
 * Starts a drag once the pointer is 0.1 inch from where it was pressed, then reports its movement
 * until release completes it or a second touch cancels it.
 */
#include "ar/manipulation/gestures/drag_gesture.h"

namespace quorva::ar {

bool DragGestureCustom::CanStart() {
  if (Input::TouchCount() > 1 || Input::GetMouseButtonUp()) {
    Cancel();
    return false;
  }
  const float inches = TouchUtility::PixelsToInches(Distance(Input::MousePosition(), startPosition_));
  return inches >= DragGestureRecognizerCustom::m_SlopInches;
}

void DragGestureCustom::OnStart() {
  // Looks where the press began, since the pointer may have left the object while crossing the
  // slop.
  TargetObject = FindGestureTarget(startPosition_);
  // Starting from here keeps the slop out of the first delta.
  position_ = Input::MousePosition();
}

bool DragGestureCustom::UpdateGesture() {
  const bool alone = Input::TouchCount() < 2;
  if (alone && Input::GetMouseButton()) {
    delta_ = Input::MousePosition() - position_;
    position_ = Input::MousePosition();
    return true;
  }
  if (alone && Input::GetMouseButtonUp()) {
    Complete();
  } else {
    Cancel();
  }
  return false;
}

}  // namespace quorva::ar
