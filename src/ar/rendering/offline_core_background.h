#pragma once

#include <memory>

#include "platform/render/camera.h"

namespace quorva::ar {

/// Draws a material behind all that its camera draws, where there is no live picture. The camera is taken to have a
/// mirrored projection, so its culling is inverted.
class OfflineCoreBackground final : public Behaviour, public CameraListener {
  void OnEnable() override;
  void OnDisable() override;
  void OnPreRender() override;
  void OnPostRender() override;

  AssetRef<Material> BackgroundMaterial;

  Ref<Camera> camera_;  ///< While the background is attached.
  ClearFlags savedClearFlags_ = ClearFlags::Skybox;
  std::shared_ptr<CommandBuffer> commands_;
  bool savedInvertCulling_ = false;

  QUORVA_DESCRIBE(OfflineCoreBackground, Behaviour, Fields(BackgroundMaterial));
};

}  // namespace quorva::ar
