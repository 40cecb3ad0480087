#include "ar/session/rig_parts.h"

#include "core/logging/dev_tool.h"
#include "platform/base/screen.h"
#include "platform/device/camera_background.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"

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
  if (!TextureShare) {
    TextureShare = RenderTexture::GetTemporary(Screen::Width(), Screen::Height());
    handedOver.reset();
  }
  m_CommandBuffer = std::make_shared<CommandBuffer>("Camera picture");
  m_CommandBuffer->Blit(AssetRef<Texture>(), AssetRef<Texture>(TextureShare),
                        GetComponent<CameraBackground>()->backgroundMaterial);
  GetComponent<Camera>()->AddCommandBuffer(CameraEvent::BeforeOpaque, m_CommandBuffer);
}

void ARCameraTextureHelper::OnDisable() {
  if (const Ref<Camera> camera = GetComponent<Camera>())
    camera->RemoveCommandBuffer(CameraEvent::BeforeOpaque, m_CommandBuffer);
}

void ARCameraTextureHelper::HandPictureTo(const AssetRef<RenderTexture>& into) {
  if (!TextureShare || !into || into == TextureShare) return;
  gl::Surface& picture = TextureShare->Surface();
  if (handedOver && handedOver->pictureRevision == picture.Revision()) {
    // The camera has drawn nothing since: the picture is where it went.
    const AssetRef<RenderTexture> holder = handedOver->Holder();
    if (holder == into) return;
    if (handedOver->traded) {
      // The helper's own texels are another picture now. One that is lost with its holder stays lost: `into` keeps
      // what it has, and the camera's next picture comes in the next frame that it draws.
      if (holder) Graphics::Blit(holder, into);
      return;
    }
  }
  // The camera's picture covers the whole texture before anything opaque is drawn, so what the helper gets in a trade
  // is never seen.
  const bool trades = into->Size() == TextureShare->Size() && into->Format() == TextureShare->Format();
  if (trades) {
    into->Surface().SwapColorWith(picture);
  } else {
    Graphics::Blit(TextureShare, into);
  }
  handedOver = HandOver{.to = AssetRef<Asset>(into)->weak_from_this(),
                        .pictureRevision = picture.Revision(),
                        .heldRevision = into->Surface().Revision(),
                        .traded = trades};
}

AssetRef<RenderTexture> ARCameraTextureHelper::HandOver::Holder() const {
  const AssetRef<RenderTexture> holder = AssetRef<Asset>(to.lock()).As<RenderTexture>();
  return holder && holder->Surface().Revision() == heldRevision ? holder : nullptr;
}

}  // namespace quorva::ar
