#pragma once

#include "platform/math/geometry.h"
#include "platform/render/texture.h"

namespace quorva {

/// A rectangle of a texture, with what is needed to place and stretch it. An image file loads as one too.
class Sprite final : public Asset {
 public:
  Sprite() = default;
  explicit Sprite(AssetRef<Texture> texture) : texture(std::move(texture)) {}

  /// `rect`, or the whole texture if that is empty.
  Rect PixelRect() const;
  Rect UvRect() const;

  AssetRef<Texture> texture;
  Rect rect;               ///< Pixels from the bottom left.
  Vec2 pivot{0.5f, 0.5f};  ///< As a fraction of the rectangle.
  Vec4 border;             ///< Pixels at the left, bottom, right and top that slicing does not stretch.
  float pixelsPerUnit = 100;

  QUORVA_DESCRIBE(Sprite, Asset, Fields(texture, rect, pivot, border, pixelsPerUnit));
};

}  // namespace quorva
