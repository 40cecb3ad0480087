/*
 * Hides drawn objects behind real surfaces by comparing them with the device's depth picture.
 * Waking builds one material and records two command buffers, which enabling attaches to the
 * camera, so waking has to come first. Each update then refreshes the depth texture and the
 * material's values, and the image pass composes the result with that same material.
 */
#include "ar/rendering/ar_core_depth_effect.h"

#include "platform/base/log.h"
#include "platform/device/camera_background.h"
#include "platform/device/frame.h"
#include "platform/device/session.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"

namespace quorva::ar {
namespace {

// The values are pass indices in the shader, so their order must match it.
enum Pass : size_t { kMapPass, kComposePass };

}  // namespace

void ARCoreDepthEffect::Awake() {
  // Starts at the goal, so the effect does not fade in at first.
  transparency_ = OcclusionTransparency;
  depthTexture_ = MakeAsset<Texture2D>(2, 2, TextureFormat::RFloat);
  depthMaterial_ = MakeAsset<Material>(OcclusionShader ? OcclusionShader : Shader::Find("AR/Occlusion"));
  // Bound once: later frames write into this same texture.
  depthMaterial_->SetTexture("_CurrentDepthTexture", depthTexture_);
  depthMaterial_->SetFloat("_OcclusionOffsetMeters", OcclusionOffset);
  UpdateMaterial();

  camera_ = Camera::Main();
  camera_->rendersDepthTexture = true;
  RecordOcclusionMap();
  RecordBackground();
}

void ARCoreDepthEffect::RecordOcclusionMap() {
  const std::string map = "_OcclusionMap";
  occlusionBuffer_ = std::make_shared<CommandBuffer>("Auxilary occlusion textures");
  occlusionBuffer_->GetTemporary(map);
  occlusionBuffer_->Blit(CameraTarget(), map, depthMaterial_, kMapPass);
  // Published under a global name, so that shaders other than this material's can read the map.
  occlusionBuffer_->SetGlobalTexture("_OcclusionMapBlurred", map);
}

void ARCoreDepthEffect::RecordBackground() {
  const Ref<CameraBackground> background = Scene::Current().Find<CameraBackground>();
  // The background buffer then stays null, and enabling attaches only the occlusion buffer.
  if (!background) {
    return LogError("BackgroundTextureProvider requires ARCoreBackgroundRenderer anywhere in the scene.");
  }
  const std::string picture = "_BackgroundTexture";
  backgroundBuffer_ = std::make_shared<CommandBuffer>("Camera texture");
  backgroundBuffer_->GetTemporary(picture);
  // Without a source, the material's own main texture is drawn, which is the picture of each frame.
  if (background->backgroundMaterial) {
    backgroundBuffer_->Blit(AssetRef<Texture>(), picture, background->backgroundMaterial);
  }
}

void ARCoreDepthEffect::OnEnable() {
  if (!camera_) return;
  camera_->AddCommandBuffer(CameraEvent::AfterOpaque, occlusionBuffer_);
  if (backgroundBuffer_) camera_->AddCommandBuffer(CameraEvent::BeforeOpaque, backgroundBuffer_);
}

void ARCoreDepthEffect::OnDisable() {
  if (!camera_) return;
  camera_->RemoveCommandBuffer(CameraEvent::AfterOpaque, occlusionBuffer_);
  camera_->RemoveCommandBuffer(CameraEvent::BeforeOpaque, backgroundBuffer_);
}

void ARCoreDepthEffect::Update() {
  // Covers a share of the remaining gap in each frame. At velocity 4 and a frame of 0.025 s that
  // is a tenth: from 0 toward 1 it goes to 0.1, then 0.19.
  transparency_ += (OcclusionTransparency - transparency_) * Time::Delta() * OcclusionFadeVelocity;
  // The upper bound is the goal itself, so a lowered goal takes effect at once: from 1 toward 0.4
  // the step gives 0.94, which is cut to 0.4. It also stops a long frame from overshooting.
  transparency_ = Clamp(transparency_, 0.0f, OcclusionTransparency);
  // With the defaults, 20 / 2 gives 10. A divisor below 1 counts as 1, which rules out division by
  // zero.
  Shader::Globals().SetFloat("_BlurSize", BlurSize / static_cast<float>(std::max(BlurDownsample, 1)));
  // While tracking is lost, the last depth picture stays in the texture.
  if (Session::IsTracking()) Frame::UpdateDepthTexture(*depthTexture_);
  UpdateMaterial();
}

void ARCoreDepthEffect::UpdateMaterial() {
  const DisplayUvCoords uv = Frame::DisplayUv();
  depthMaterial_->SetFloat("_OcclusionTransparency", transparency_);
  depthMaterial_->SetFloat("_TransitionSize", TransitionSize);
  depthMaterial_->SetVector("_UvTopLeftRight", uv.TopLeftRight());
  depthMaterial_->SetVector("_UvBottomLeftRight", uv.BottomLeftRight());
}

void ARCoreDepthEffect::OnRenderImage(const AssetRef<RenderTexture>& source,
                                      const AssetRef<RenderTexture>& destination) {
  if (Session::IsTracking()) Graphics::Blit(source, destination, depthMaterial_, kComposePass);
}

}  // namespace quorva::ar
