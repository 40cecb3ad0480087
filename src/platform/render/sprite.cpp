/*
 * Works out which part of its texture a sprite covers, in pixels and in texture coordinates.
 */
#include "platform/render/sprite.h"

namespace quorva {

Rect Sprite::PixelRect() const {
  return rect.Size() == Vec2() && texture ? Rect::FromMinMax({}, texture->Size()) : rect;
}

Rect Sprite::UvRect() const {
  if (!texture) return {0, 0, 1, 1};
  const Rect pixels = PixelRect();
  const Vec2 size = texture->Size();
  // In a 256 x 128 texture, pixels (64, 0) to (128, 64) become (0.25, 0) to (0.5, 0.5).
  return Rect::FromMinMax(pixels.Min() / size, pixels.Max() / size);
}

}  // namespace quorva
