#pragma once

#include <memory>

#include "platform/render/camera.h"
#include "platform/render/texture_2d.h"

namespace quorva::ar {

/// On the main camera, it lets real things hide the opaque objects that are drawn behind them, while the session
/// tracks. It publishes "_OcclusionMapBlurred", "_BlurSize" and the bare camera picture, "_BackgroundTexture".
class ARCoreDepthEffect final : public Behaviour, public ImageEffect {
 public:
  AssetRef<Shader> OcclusionShader;  ///< Pass 0 maps, pass 1 composes. Without one, "AR/Occlusion".
  float BlurSize = 20;               ///< Pixels, before `BlurDownsample` divides it.
  int BlurDownsample = 2;
  float OcclusionTransparency = 1;  ///< How far a hidden part vanishes.
  float OcclusionOffset = 0.08f;    ///< Metres by which an object may sink into a real surface and stay whole.
  float OcclusionFadeVelocity = 4;  ///< Per second, toward a higher `OcclusionTransparency`.
  float TransitionSize = 0.1f;      ///< The depth over which it vanishes, as a share of its distance.

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnRenderImage(const AssetRef<RenderTexture>& source, const AssetRef<RenderTexture>& destination) override;

  void RecordOcclusionMap();
  void RecordBackground();
  void UpdateMaterial();

  Ref<Camera> camera_;
  AssetRef<Material> depthMaterial_;
  AssetRef<Texture2D> depthTexture_;
  float transparency_ = 1;
  std::shared_ptr<CommandBuffer> occlusionBuffer_;
  std::shared_ptr<CommandBuffer> backgroundBuffer_;  ///< None in a scene without a camera background.

  QUORVA_DESCRIBE(ARCoreDepthEffect, Behaviour,
                  Fields(OcclusionShader, BlurSize, BlurDownsample, OcclusionTransparency, OcclusionOffset,
                         OcclusionFadeVelocity, TransitionSize));
};

}  // namespace quorva::ar
