#pragma once

#include "platform/render/material.h"
#include "platform/ui/ui_behaviour.h"

namespace quorva {

class Canvas;
class Painter;

/// Something that a canvas draws in its object's rectangle, and that pointers hit there, however transparent it is.
class Graphic : public UiBehaviour {
 public:
  /// The nearest one above it.
  Ref<Canvas> GetCanvas() const;

  virtual void Paint(Painter& painter) const = 0;
  void AddTo(Fingerprint& print) const override { print.Add(color, tint, raycastTarget, material.Get()); }

  Color color = Color::White();
  Color tint = Color::White();  ///< Multiplies `color`. It belongs to the button or toggle that shows its state so.
  bool raycastTarget = true;
  AssetRef<Material> material;  ///< Optional. It gets the picture as "_MainTex" and the colour by vertex.

 protected:
  QUORVA_DESCRIBE(Graphic, UiBehaviour, Fields(color, raycastTarget, material));
};

}  // namespace quorva
