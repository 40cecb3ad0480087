#pragma once

#include "platform/base/signal.h"
#include "platform/math/vector.h"
#include "platform/scene/scene_object.h"

namespace quorva::ar {

/// The object of the nearest manipulator at or above the collider under a screen point, if there is one.
Ref<SceneObject> FindGestureTarget(Vec2 screenPoint);

/// One gesture, of the kind `T`. It is made when its touches begin and waits until it can start; it then reports
/// updates until it completes or is cancelled. Its recognizer owns it: do not keep it beyond a handler's call.
template <class T>
class Gesture_QuorvaAR {
 public:
  virtual ~Gesture_QuorvaAR() = default;

  bool WasCancelled() const { return wasCancelled_; }

  /// For the recognizer, once a frame. The frame in which it starts brings no update.
  void Update() {
    if (!m_HasStarted) {
      if (CanStart()) Start();
    } else if (UpdateGesture()) {
      onUpdated.Emit(Self());
    }
  }

  /// Finishes it now.
  void Cancel() {
    wasCancelled_ = true;
    OnCancel();
    Complete();
  }

  Signal<T&> onStart;
  Signal<T&> onUpdated;
  Signal<T&> onFinished;          ///< Also when it is cancelled, even before it has started.
  Ref<SceneObject> TargetObject;  ///< What it started on. Two-finger gestures have none.

 protected:
  void Complete() {
    OnFinish();
    onFinished.Emit(Self());
  }

 private:
  /// May cancel it.
  virtual bool CanStart() = 0;
  virtual void OnStart() = 0;
  /// True if it changed in this frame. May complete or cancel it.
  virtual bool UpdateGesture() = 0;
  virtual void OnCancel() {}
  virtual void OnFinish() {}

  void Start() {
    m_HasStarted = true;
    OnStart();
    onStart.Emit(Self());
  }

  T& Self() { return static_cast<T&>(*this); }

  bool m_HasStarted = false;
  bool wasCancelled_ = false;
};

}  // namespace quorva::ar
