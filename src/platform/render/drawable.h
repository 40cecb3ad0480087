#pragma once

#include "platform/render/draw_call.h"
#include "platform/scene/behaviour.h"

namespace quorva {

class Camera;

/// A component that has something to draw while it is enabled: a renderer, or a canvas.
/// A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class Drawable : public Behaviour {
 public:
  /// Called for each camera whose culling mask has this object's layer, before any `Submit`. It may render other
  /// cameras.
  virtual void Prepare(Camera&) {}
  /// Adds what that camera should draw.
  virtual void Submit(Camera&, DrawList&) {}
  /// Adds what is drawn on the screen after all cameras, in pixels from the bottom left, by `sortingOrder` alone.
  virtual void SubmitOverlay(DrawList&) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

  QUORVA_DESCRIBE(Drawable, Behaviour);
};

}  // namespace quorva
