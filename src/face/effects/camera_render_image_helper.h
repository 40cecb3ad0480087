#pragma once

#include "platform/base/signal.h"
#include "platform/render/material.h"
#include "platform/render/render_hooks.h"
#include "platform/scene/behaviour.h"

namespace quorva::face {

/// The AR camera's image pass that the camera effects drive: a copy of the picture, shifted and scaled, or drawn
/// through `material`. Nothing removes it; effects use the first one on the AR camera's object.
/// The mask content adds it to the AR camera's object, whose component it then is; the effect material is shared with
/// whoever set it, and the intermediate picture is its own while it is enabled.
class CameraRenderImageHelper final : public Behaviour, public ImageEffect {
 public:
  using PictureSignal = Signal<const AssetRef<RenderTexture>&>;

  Vec2 scale{1, 1};  ///< Of the texture in the plain copy; also told to the effect material.
  Vec2 offset{0, 0};
  AssetRef<Material> material;  ///< When set, the picture goes through it.

  /// Called with the source picture before the material pass.
  PictureSignal OnPreRenderMaterial;
  /// Called with the finished picture.
  PictureSignal OnPostRender;

 private:
  void OnEnable() override;
  void OnDisable() override { rt = nullptr; }
  void OnRenderImage(const AssetRef<RenderTexture>& source, const AssetRef<RenderTexture>& destination) override;

  AssetRef<RenderTexture> rt;  ///< The material pass's intermediate picture, of the screen's size.

  QUORVA_DESCRIBE(CameraRenderImageHelper, Behaviour, Fields(scale, offset, material));
};

}  // namespace quorva::face
