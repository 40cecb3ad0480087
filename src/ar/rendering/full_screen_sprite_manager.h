#pragma once

#include <vector>

#include "ar/rendering/screen_object_info.h"
#include "core/capture/resolution_controller.h"
#include "platform/render/camera.h"

namespace quorva::ar {

/// Keeps the quads under it just before the AR camera's far plane, behind all content, at their places in the area
/// that is captured. When it starts, it becomes a child of the camera.
class FullScreenSpriteManager final : public Behaviour {
 public:
  /// The ratios are the heights of the dim bands, as shares of the screen's.
  void UpdateSprites(core::CameraResolutionMode mode, float bottomDimRatio, float topDimRatio);

  std::vector<ScreenObjectInfo> screenObjectInfoList;
  bool bPositionMove = false;  ///< Whether the quads follow a square capture area.
  /// Whoever sets a camera before the start also gives the action that runs in each frame.
  Ref<Camera> cam;
  Action ScreenResolutionCallBack;

 private:
  void Start() override;
  void Update() override { ScreenResolutionCallBack(); }
  void FollowCaptureArea();

  Ref<core::IPhotographingResolutionController> photographingResolutionController;

  QUORVA_DESCRIBE(FullScreenSpriteManager, Behaviour, Fields(screenObjectInfoList, bPositionMove, cam));
};

}  // namespace quorva::ar
