#include "ar/session/rig_parts.h"

#include "core/logging/dev_tool.h"
#include "platform/base/screen.h"
#include "platform/device/camera_background.h"
#include "platform/render/camera.h"

namespace quorva::ar {

void TrackedPoseDriver_QuorvaAR::SetLocalTransform(Vec3 newPosition, Quat newRotation, PoseDataFlags flags) {
  if (flags.rotation && trackingType != PoseTrackingType::PositionOnly && newRotation == Quat()) return;
  flags.position &= newPosition != Vec3(0);
  PoseDriver::SetLocalTransform(newPosition, newRotation, flags);
}

void ARPlatformSelecter::Awake() {
  core::DevTool::SystemProcessLog("Platform", "Android");
  Instantiate(ARCore, GetTransform());
}

void ARCameraTextureHelper::OnEnable() {
  if (!TextureShare) TextureShare = RenderTexture::GetTemporary(Screen::Width(), Screen::Height());
  m_CommandBuffer = std::make_shared<CommandBuffer>("Camera picture");
  m_CommandBuffer->Blit(AssetRef<Texture>(), AssetRef<Texture>(TextureShare),
                        GetComponent<CameraBackground>()->backgroundMaterial);
  GetComponent<Camera>()->AddCommandBuffer(CameraEvent::BeforeOpaque, m_CommandBuffer);
}

void ARCameraTextureHelper::OnDisable() {
  if (const Ref<Camera> camera = GetComponent<Camera>())
    camera->RemoveCommandBuffer(CameraEvent::BeforeOpaque, m_CommandBuffer);
}

}  // namespace quorva::ar
