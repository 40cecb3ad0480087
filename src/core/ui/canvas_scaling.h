#pragma once

#include "platform/ui/canvas_scaler.h"

namespace quorva::core {

/// Switches its canvas's reference width with the fold state.
class GalaxyFoldCompatibleForCommonUI final : public Behaviour {
 public:
  void FoldCallback(bool isFoldOpen);

 private:
  void Awake() override;
  void Start() override;

  Ref<CanvasScaler> uiCanvas;  ///< Unless set, the one beside it.
  int defaultCanvasWidth = 0;
  int foldCanvasWidth = 0;

  QUORVA_DESCRIBE(GalaxyFoldCompatibleForCommonUI, Behaviour, Fields(uiCanvas, defaultCanvasWidth, foldCanvasWidth),
                  Methods(FoldCallback));
};

/// Scales a camera's canvas by the size of the image that the camera draws into, not the screen's.
class CameraCanvasScaler final : public CanvasScaler {
 public:
  void OnScaling() { HandleScaleWithScreenSize(); }

 private:
  void HandleScaleWithScreenSize() override;

  QUORVA_DESCRIBE(CameraCanvasScaler, CanvasScaler, Methods(OnScaling));
};

}  // namespace quorva::core
