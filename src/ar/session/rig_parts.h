#pragma once

#include <cstdint>
#include <memory>
#include <optional>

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

/// Added to the AR camera, it copies the device camera's picture into a texture of the screen's size at each render,
/// before anything opaque is drawn. The texture is the helper's own, from the pool, for as long as the helper lives.
///
/// Readers take the picture with `HandPictureTo`, which trades texels rather than copy a screen's worth of them where
/// it can. So the helper's own texture may hold another picture once a reader has taken its picture, until the camera
/// draws the next.
class ARCameraTextureHelper final : public Behaviour {
 public:
  /// Where the camera draws its picture. Read it only in the frame that drew it, before any `HandPictureTo`.
  const AssetRef<RenderTexture>& CameraTexture() const { return TextureShare; }

  /// Gives `into` the newest picture that the camera drew. Where `into` has the texture's size and format, the two
  /// trade their texels, and the helper then copies that picture to a later reader from `into`, for as long as `into`
  /// holds it; otherwise the picture is copied. Nothing happens when `into` holds the newest picture already.
  void HandPictureTo(const AssetRef<RenderTexture>& into);

 private:
  /// Where the newest picture went, and the revisions that tell whether it is still there.
  struct HandOver {
    std::weak_ptr<Asset> to;            ///< Weak, so that a texture that replaces it is never taken for it.
    std::uint64_t pictureRevision = 0;  ///< Of the helper's texture, when it was handed over.
    std::uint64_t heldRevision = 0;     ///< Of `to`, right after.
    bool traded = false;                ///< The helper's texture gave its texels away.

    /// `to`, while it holds the picture as it was handed over; null once it is gone or drawn on.
    AssetRef<RenderTexture> Holder() const;
  };

  void OnEnable() override;
  void OnDisable() override;

  AssetRef<RenderTexture> TextureShare;
  std::shared_ptr<CommandBuffer> m_CommandBuffer;
  std::optional<HandOver> handedOver;

  QUORVA_DESCRIBE(ARCameraTextureHelper, Behaviour);
};

}  // namespace quorva::ar
