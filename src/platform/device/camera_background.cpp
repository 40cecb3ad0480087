/*
 * Keeps one command buffer on the camera while enabled and refills it before each render with a
 * blit of the current picture. The field of view follows separately, on `poseUpdated`.
 */
#include "platform/device/camera_background.h"

#include "platform/device/ar_system.h"
#include "platform/device/frame.h"

namespace quorva {

void CameraBackground::Awake() {
  // Must be read before the next line fills the material in. An authored one is cloned, so setting
  // its texture leaves the asset alone.
  plain_ = !backgroundMaterial;
  backgroundMaterial = plain_ ? Material::Create("Hidden/Copy") : backgroundMaterial->Clone();
}

void CameraBackground::OnEnable() {
  GetComponent<Camera>()->AddCommandBuffer(CameraEvent::BeforeOpaque, commands_);
  ARSystem::Get().poseUpdated.Connect(this, &CameraBackground::FollowFrame);
}

void CameraBackground::OnDisable() {
  if (const Ref<Camera> camera = GetComponent<Camera>())
    camera->RemoveCommandBuffer(CameraEvent::BeforeOpaque, commands_);
  ARSystem::Get().poseUpdated.DisconnectAll(this);
}

void CameraBackground::FollowFrame() {
  // Until there is an image, the camera keeps its own field of view instead of the frame's default
  // 60.
  if (Frame::Timestamp() != 0) GetComponent<Camera>()->fieldOfView = Frame::FieldOfView();
}

void CameraBackground::OnPreRender() {
  const AssetRef<Texture> picture = Frame::CameraTexture();
  backgroundMaterial->SetMainTexture(picture ? picture : AssetRef<Texture>(Texture2D::Black()));
  commands_->Clear();
  if (picture) commands_->Blit(picture, CameraTarget(), plain_ ? nullptr : backgroundMaterial);
}

}  // namespace quorva
