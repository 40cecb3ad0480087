#pragma once

#include "platform/math/vector.h"
#include "platform/scene/scene_object.h"

/// A component takes pointer events by implementing these interfaces. Each kind of event goes to the nearest object,
/// from the graphic that was pressed upward, that has enabled handlers for it, and there to all of them.
namespace quorva {

class Camera;

/// One finger's state. Positions are in pixels from the bottom left of the screen.
struct PointerEvent {
  int pointerId = 0;  ///< The finger's id.
  Vec2 position;
  Vec2 delta;  ///< Since the last frame.
  Vec2 pressPosition;
  Ref<SceneObject> pressedObject;  ///< That of the graphic under `pressPosition`.
  Ref<Camera> pressEventCamera;    ///< None on an overlay canvas.
  bool dragging = false;
};

/// A press also ends when a drag begins that another object handles.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual bool TakesPresses() const { return true; }

 protected:
  ~PressHandler() = default;
};

/// A click is a press and a release on one object, unless another object took the drag between them.
/// It comes after `OnPointerUp` and before `OnEndDrag`.
class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent&) = 0;
  virtual bool TakesClicks() const { return true; }

 protected:
  ~ClickHandler() = default;
};

/// A drag begins once the finger has left the place of its press; `OnDrag` follows in each frame in which it moves.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual bool TakesDrags() const { return true; }

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  /// Positive away from the user.
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace quorva
