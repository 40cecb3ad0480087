/*
 * Chooses a canvas's scale from its render mode and the screen's size and writes it into the
 * canvas, whose `FitView` calls this first and then raises a result that is too small.
 */
#include "platform/ui/canvas_scaler.h"

#include "platform/base/screen.h"
#include "platform/ui/canvas.h"

namespace quorva {

void CanvasScaler::Apply() {
  if (GetComponent<Canvas>()->renderMode == RenderMode::WorldSpace) {
    ApplyScale(dynamicPixelsPerUnit);
  } else if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
    HandleScaleWithScreenSize();
  } else {
    ApplyScale(scaleFactor);
  }
}

void CanvasScaler::HandleScaleWithScreenSize() { ApplyScale(ScaleFor(Vec2(Screen::Width(), Screen::Height()))); }

float CanvasScaler::ScaleFor(Vec2 pixels) const {
  const Vec2 ratio = pixels / glm::max(referenceResolution, Vec2(1));
  switch (screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight:
      // Blended as logarithms, so that twice the width and half the height even out.
      return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), matchWidthOrHeight));
    case ScreenMatchMode::Expand:
      // The smaller ratio keeps the whole reference area in view; the larger one can push part of
      // it outside.
      return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink:
      return std::max(ratio.x, ratio.y);
  }
  return 0;
}

void CanvasScaler::ApplyScale(float factor) {
  Canvas& canvas = *GetComponent<Canvas>();
  canvas.scaleFactor = factor;
  canvas.referencePixelsPerUnit = referencePixelsPerUnit;
}

}  // namespace quorva
