#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace quorva {

/// Draws a sprite in its object's xy plane. Without a material it uses a plain "Transparent" one.
class SpriteRenderer final : public Renderer {
 public:
  Bounds WorldBounds() override;

  AssetRef<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

 private:
  DrawCall Shape(const Camera& camera) override;
  /// The corners that show the sprite's bottom left and top right.
  std::pair<Vec2, Vec2> Corners() const;

  AssetRef<Mesh> quad_ = MakeAsset<Mesh>();

  QUORVA_DESCRIBE(SpriteRenderer, Renderer, Fields(sprite, color, flipX, flipY));
};

}  // namespace quorva
