#pragma once

#include "platform/base/ordered_map.h"
#include "platform/render/camera.h"

namespace quorva::ar {

/// Makes its renderer a flat mirror that faces the object's up direction. For each camera that sees it, it draws the
/// mirrored scene and gives it to the materials as "_ReflectionTex" and "_ReflectionDepthTex", which a shader such as
/// "AR/Mirror" reads at its place on the screen. Mirrors do not show in one another.
class MirrorReflection final : public Behaviour, public WillRenderListener {
 public:
  AssetRef<Material> m_matCopyDepth;  ///< Of "Hidden/CopyDepth".
  bool m_DisablePixelLights = true;
  int m_TextureSize = 256;
  float m_ClipPlaneOffset = 0.07f;  ///< Metres above the surface at which the mirroring plane lies.
  LayerMask m_ReflectLayers;

 private:
  void OnWillRenderObject(Camera& viewer) override;
  void OnDisable() override;

  void PrepareTextures();
  Ref<Camera> ReflectionCameraOf(Camera& viewer);
  void Aim(Camera& reflection, const Camera& viewer) const;
  void Draw(Camera& reflection);

  static inline bool s_InsideRendering = false;

  OrderedMap<Ref<Camera>, Ref<Camera>> m_ReflectionCameras;  ///< By viewer.
  AssetRef<RenderTexture> m_ReflectionTexture;
  AssetRef<RenderTexture> m_ReflectionDepthTexture;

  QUORVA_DESCRIBE(MirrorReflection, Behaviour,
                  Fields(m_matCopyDepth, m_DisablePixelLights, m_TextureSize, m_ClipPlaneOffset, m_ReflectLayers));
};

}  // namespace quorva::ar
