#pragma once

#include "platform/ui/ui_behaviour.h"

namespace quorva {

QUORVA_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize);

/// `Expand` keeps the canvas at least as large as the reference each way, `Shrink` at most as large.
QUORVA_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink);

/// Sets the scale factor of the canvas beside it.
class CanvasScaler : public UiBehaviour {
 public:
  /// Its canvas calls this whenever it updates.
  void Apply();

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;  ///< For `ConstantPixelSize`.
  Vec2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  ///< 0 matches the width, 1 the height.
  float referencePixelsPerUnit = 100;
  float dynamicPixelsPerUnit = 1;  ///< The scale factor of a world-space canvas.

 protected:
  /// `ApplyScale(ScaleFor(screen size))`, unless overridden.
  virtual void HandleScaleWithScreenSize();

  /// What the match mode gives for a view of that many pixels.
  float ScaleFor(Vec2 pixels) const;
  /// Gives the canvas this factor and the reference pixels per unit.
  void ApplyScale(float factor);

  QUORVA_DESCRIBE(CanvasScaler, UiBehaviour,
                  Fields(uiScaleMode, scaleFactor, referenceResolution, screenMatchMode, matchWidthOrHeight,
                         referencePixelsPerUnit, dynamicPixelsPerUnit));
};

}  // namespace quorva
