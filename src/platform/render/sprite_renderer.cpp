/*
 * Draws a sprite as one quad, rebuilt for each draw call; the bounds and the quad both take their
 * size, pivot and flips from Corners.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/render_system.h"

namespace quorva {

Bounds SpriteRenderer::WorldBounds() {
  const auto [from, to] = Corners();
  // A flip puts `from` beyond `to` on its axis, so the two are sorted first.
  return Bounds::FromMinMax({glm::min(from, to), 0}, {glm::max(from, to), 0})
      .Transformed(GetTransform()->LocalToWorld());
}

DrawCall SpriteRenderer::Shape(const Camera&) {
  if (!sprite) return {};
  const auto [from, to] = Corners();
  MeshData& quad = quad_->Edit();
  quad.Clear();
  quad.AddQuad({Vec3(from, 0), {from.x, to.y, 0}, {to, 0}, {to.x, from.y, 0}}, sprite->UvRect(), Color32::From(color));
  return {.mesh = quad_,
          .material = RenderSystem::Get().PlainMaterial("Transparent"),
          .toWorld = GetTransform()->LocalToWorld(),
          .insideOut = flipX != flipY,
          .mainTexture = sprite->texture};
}

std::pair<Vec2, Vec2> SpriteRenderer::Corners() const {
  if (!sprite) return {};
  // 200 x 100 pixels at 100 per unit measure 2 x 1; with a centred pivot the corners are (-1,
  // -0.5) and (1, 0.5), and flipX swaps the signs of both x.
  const Vec2 size = sprite->PixelRect().Size() / sprite->pixelsPerUnit * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
  return {-sprite->pivot * size, (1.0f - sprite->pivot) * size};
}

}  // namespace quorva
