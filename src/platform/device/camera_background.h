#pragma once

#include <memory>

#include "platform/render/camera.h"
#include "platform/render/material.h"

namespace quorva {

/// Draws the device camera's picture behind all that the `Camera` on its object draws, and gives that camera the
/// picture's field of view. For both integrations.
class CameraBackground final : public Behaviour, public CameraListener {
 public:
  /// A blit with it draws the picture as the screen shows it, which is its "_MainTex". If none is authored, it is made
  /// on waking.
  AssetRef<Material> backgroundMaterial;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPreRender() override;
  void FollowFrame();

  std::shared_ptr<CommandBuffer> commands_ = std::make_shared<CommandBuffer>("Camera background");
  bool plain_ = false;  ///< The material is our own, so a copy can stand in for it.

  QUORVA_DESCRIBE(CameraBackground, Behaviour, Fields(backgroundMaterial));
};

}  // namespace quorva
