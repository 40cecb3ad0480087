/*
 * Fills the camera's picture from a material before the opaque objects are drawn, and inverts
 * culling for as long as the camera renders.
 */
#include "ar/rendering/offline_core_background.h"

#include "platform/base/log.h"
#include "platform/render/graphics.h"

namespace quorva::ar {

void OfflineCoreBackground::OnEnable() {
  if (!BackgroundMaterial) return LogError("ArCameraBackground:: No material assigned.");
  camera_ = GetComponent<Camera>();
  savedClearFlags_ = std::exchange(camera_->clearFlags, ClearFlags::Depth);

  commands_ = std::make_shared<CommandBuffer>("Offline background");
  // `OnPreRender` has inverted the culling by now; the blit is drawn with normal culling, and what
  // follows needs it inverted again.
  commands_->SetInvertCulling(false);
  commands_->Blit(AssetRef<Texture>(), CameraTarget(), BackgroundMaterial);
  commands_->SetInvertCulling(true);
  camera_->AddCommandBuffer(CameraEvent::BeforeOpaque, commands_);
}

void OfflineCoreBackground::OnDisable() {
  const Ref<Camera> camera = std::exchange(camera_, nullptr);
  // Empty if `OnEnable` stopped for want of a material, when there is nothing to undo.
  if (!camera) return;
  camera->ResetProjectionMatrix();
  camera->clearFlags = savedClearFlags_;
  camera->RemoveCommandBuffer(CameraEvent::BeforeOpaque, commands_);
}

void OfflineCoreBackground::OnPreRender() {
  savedInvertCulling_ = Graphics::InvertCulling();
  Graphics::SetInvertCulling(true);
}

void OfflineCoreBackground::OnPostRender() { Graphics::SetInvertCulling(savedInvertCulling_); }

}  // namespace quorva::ar
