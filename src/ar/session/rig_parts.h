#pragma once

#include <memory>

#include "platform/assets/template.h"
#include "platform/device/pose_driver.h"
#include "platform/render/command_buffer.h"
#include "platform/render/render_texture.h"

namespace quorva::ar {

/// Keeps the last pose while tracking gives the identity rotation or the zero position, as it does before it knows.
class TrackedPoseDriver_QuorvaAR final : public PoseDriver {
  void SetLocalTransform(Vec3 newPosition, Quat newRotation, PoseDataFlags flags) override;

  QUORVA_DESCRIBE(TrackedPoseDriver_QuorvaAR, PoseDriver);
};

/// Instantiates the platform's rig under itself.
class ARPlatformSelecter final : public Behaviour {
  void Awake() override;

  AssetRef<Template> ARCore;
  AssetRef<Template> ARFoundation;

  QUORVA_DESCRIBE(ARPlatformSelecter, Behaviour, Fields(ARCore, ARFoundation));
};

/// Added to the AR camera, it copies the device camera's picture into a texture of the screen's size at each render.
class ARCameraTextureHelper final : public Behaviour {
 public:
  const AssetRef<RenderTexture>& CameraTexture() const { return TextureShare; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  AssetRef<RenderTexture> TextureShare;
  std::shared_ptr<CommandBuffer> m_CommandBuffer;

  QUORVA_DESCRIBE(ARCameraTextureHelper, Behaviour);
};

}  // namespace quorva::ar
