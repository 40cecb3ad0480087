#pragma once

#include "platform/render/camera.h"

namespace quorva::capture {

/// Has a further camera draw over the AR camera's picture, for as long as this component lives.
class CameraCustomRender final : public Behaviour {
 public:
  void PostRenderCameraInit(Ref<Camera> camera, AssetRef<RenderTexture> rt) {
    subCamera = camera;
    subCamera->targetTexture = std::move(rt);
  }

 private:
  void OnDestroy() override {
    if (subCamera) subCamera->targetTexture = nullptr;
  }

  Ref<Camera> subCamera;

  QUORVA_DESCRIBE(CameraCustomRender, Behaviour);
};

}  // namespace quorva::capture
