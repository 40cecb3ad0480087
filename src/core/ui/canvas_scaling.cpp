/*
 * Adapts canvas scaling to the fold state or to the size of a camera's image.
 */
#include "core/ui/canvas_scaling.h"

#include "core/ui/resolution_detect_manager.h"
#include "platform/ui/canvas.h"

namespace quorva::core {

// The signal reports only changes, so the state already known is applied here; `Start` then
// connects for later ones.
void GalaxyFoldCompatibleForCommonUI::Awake() { FoldCallback(ResolutionDetectManager::isFoldOpen); }

void GalaxyFoldCompatibleForCommonUI::Start() {
  ResolutionDetectManager::FoldStatusChangeCallback.Connect(this, &GalaxyFoldCompatibleForCommonUI::FoldCallback);
}

void GalaxyFoldCompatibleForCommonUI::FoldCallback(bool isFoldOpen) {
  constexpr int kReferenceHeight = 1920;
  if (!uiCanvas) uiCanvas = GetComponent<CanvasScaler>();
  uiCanvas->referenceResolution = Vec2(isFoldOpen ? foldCanvasWidth : defaultCanvasWidth, kReferenceHeight);
}

// The canvas's own pixel size replaces the screen's.
void CameraCanvasScaler::HandleScaleWithScreenSize() { ApplyScale(ScaleFor(GetComponent<Canvas>()->PixelSize())); }

}  // namespace quorva::core
