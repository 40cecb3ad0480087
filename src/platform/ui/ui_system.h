#pragma once

#include <array>

#include "platform/render/render_system.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/glyph_atlas.h"

namespace quorva {

class Canvas;

/// What the canvases of a scene share. It lays them out in each frame, after `LateUpdate`.
class UiSystem final : public SceneSystem {
 public:
  UiSystem();
  static UiSystem& Get() { return Scene::Current().System<UiSystem>(); }

  /// Brought up to date with `atlas`. Each generation has its own, so calls that were submitted before stay right.
  const AssetRef<Texture2D>& AtlasTexture();
  /// The material of graphics that have none. Only in world space does it hide behind other things. Graphics of
  /// which every pixel is opaque, as a plain panel at full alpha is, are drawn with its unblended twin, which gives
  /// the same picture.
  const AssetRef<Material>& PlainMaterial(bool inWorld, bool blended = true);
  /// The blended material of a canvas on the screen for graphics that take only the atlas's solid texel (a tint, a
  /// fading cover): their vertex colours without a texture's read at each pixel, the same picture. It is the loading
  /// overlay's tint's program, which the start-up compiles.
  const AssetRef<Material>& SolidMaterial();

  Roster<Canvas> canvases;
  GlyphAtlas atlas;

 private:
  void Shutdown() override;
  void UpdateCanvases();

  AssetRef<Texture2D> atlasTexture_;
  int textureGeneration_ = 0;
  /// Each pair holds the unblended material first and the blended one second, as `PlainMaterial` indexes them.
  std::array<AssetRef<Material>, 2> screenMaterials_;
  std::array<AssetRef<Material>, 2> worldMaterials_;
  AssetRef<Material> solidMaterial_;
};

}  // namespace quorva
