#pragma once

#include <memory>
#include <span>
#include <vector>

#include "ar/manipulation/gestures/touch_utility.h"
#include "platform/base/signal.h"
#include "platform/input/input.h"

namespace quorva::ar {

/// Makes the gestures of the kind `T` as touches begin, and owns them until they finish.
template <class T>
class GestureRecognizer_QuorvaAR : public Object {
 public:
  /// Once a frame. A gesture that finishes leaves the list at once, so the one behind it sits this frame out.
  void Update() {
    TryCreateGestures();
    for (std::size_t index = 0; index < m_Gestures.size(); ++index) {
      const std::shared_ptr<T> keptAlive = m_Gestures[index];
      keptAlive->Update();
    }
  }

  Signal<T&> onGestureStarted;

 protected:
  template <class... Touches>
  void CreateGesture(const Touches&... touches) {
    T& gesture = *m_Gestures.emplace_back(std::make_shared<T>(touches...));
    gesture.onStart.Connect(this, &GestureRecognizer_QuorvaAR::OnStart);
    gesture.onFinished.Connect(this, &GestureRecognizer_QuorvaAR::OnFinished);
  }

  void TryCreateOneFingerGestureOnTouchBegan() {
    for (const Touch& touch : Input::Touches()) {
      if (HasBegun(touch) && IsFree(touch)) CreateGesture(touch);
    }
  }

  /// One for each pair of free touches of which at least one has just begun.
  void TryCreateTwoFingerGestureOnTouchBegan() {
    for (std::size_t index = 0; index < Input::Touches().size(); ++index) {
      TryCreateGestureTwoFingerGestureOnTouchBeganForTouchIndex(index);
    }
  }

 private:
  virtual void TryCreateGestures() = 0;

  static bool HasBegun(const Touch& touch) { return touch.phase == TouchPhase::Began; }
  static bool IsFree(const Touch& touch) {
    return !TouchUtility::IsFingerIdRetained(touch.fingerId) && !TouchUtility::IsOnScreenEdge(touch.position);
  }

  void TryCreateGestureTwoFingerGestureOnTouchBeganForTouchIndex(std::size_t index) {
    const std::span<const Touch> touches = Input::Touches();
    if (!HasBegun(touches[index]) || !IsFree(touches[index])) return;
    for (std::size_t other = 0; other < touches.size(); ++other) {
      const bool pairedAlready = other < index && HasBegun(touches[other]);
      if (other != index && !pairedAlready && IsFree(touches[other])) CreateGesture(touches[index], touches[other]);
    }
  }

  void OnStart(T& gesture) { onGestureStarted.Emit(gesture); }
  void OnFinished(T& gesture) {
    std::erase_if(m_Gestures, [&](const std::shared_ptr<T>& live) { return live.get() == &gesture; });
  }

  std::vector<std::shared_ptr<T>> m_Gestures;
};

}  // namespace quorva::ar
