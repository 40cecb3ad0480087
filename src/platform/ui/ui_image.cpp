/*
 * Draws a sprite or a plain panel, then cuts the finished shape for a partial fill. `PaintSprite`
 * returns the area it covered, so that the cut is measured on the picture and not on the empty
 * space beside it. The sizes offered to layout and the sliced borders share one scale from sprite
 * pixels to units.
 */
#include "platform/ui/ui_image.h"

#include "platform/ui/canvas.h"
#include "platform/ui/painter.h"

namespace quorva {
namespace {

Rect FitInside(const Rect& area, Vec2 proportion, Vec2 pivot) {
  // A 50 by 50 sprite in a 200 by 100 area is scaled by 2; with a pivot of 0.5 the 100 units left
  // over are split evenly.
  const Vec2 size = proportion * std::min(area.width / proportion.x, area.height / proportion.y);
  const Vec2 min = area.Min() + (area.Size() - size) * pivot;
  return Rect::FromMinMax(min, min + size);
}

}  // namespace

void UiImage::SetNativeSize() {
  if (sprite && sprite->texture) GetRectTransform()->SetSize(sprite->PixelRect().Size() * UnitsPerSpritePixel());
}

std::optional<float> UiImage::PreferredSize(Axis axis) const {
  // A sliced sprite is meant to stretch, so its pixel size is no preference.
  if (!sprite || !sprite->texture || type == ImageType::Sliced) return std::nullopt;
  return sprite->PixelRect().Size()[axis] * UnitsPerSpritePixel();
}

void UiImage::AddTo(Fingerprint& print) const {
  Graphic::AddTo(print);
  print.Add(type, preserveAspect, fillMethod, fillReversed, fillAmount, cornerRadius, outlineWidth);
  if (sprite && sprite->texture)
    print.Add(sprite->texture.Get(), sprite->PixelRect(), sprite->border, sprite->pixelsPerUnit);
}

void UiImage::Paint(Painter& painter) const {
  Rect area = painter.Area();
  if (sprite && sprite->texture) {
    area = PaintSprite(painter);
  } else {
    painter.AddPanel(cornerRadius, outlineWidth);
  }
  if (type == ImageType::Filled && fillAmount < 1) CutToFill(painter, area);
}

float UiImage::UnitsPerSpritePixel() const {
  const Ref<Canvas> canvas = GetCanvas();
  // With 100 reference pixels per unit and a sprite of 50, each sprite pixel takes 2 units.
  // Callers check `sprite` first.
  return canvas && sprite->pixelsPerUnit > 0 ? canvas->RootCanvas()->referencePixelsPerUnit / sprite->pixelsPerUnit : 1;
}

Rect UiImage::PaintSprite(Painter& painter) const {
  painter.texture = sprite->texture;
  const Rect uv = sprite->UvRect();
  Rect area = painter.Area();
  if (type != ImageType::Sliced) {
    if (preserveAspect) area = FitInside(area, sprite->PixelRect().Size(), GetRectTransform()->Pivot());
    painter.Shape().AddQuad(area.Min(), area.Max(), uv.Min(), uv.Max());
    return area;
  }
  // The border holds left, bottom, right and top. Borders of 20 and 20 in a width of 30 get a unit
  // of 0.75, so each takes 15.
  const Vec2 low(sprite->border.x, sprite->border.y);
  const Vec2 high(sprite->border.z, sprite->border.w);
  // Borders that do not fit shrink until they meet.
  const Vec2 unit = glm::min(Vec2(UnitsPerSpritePixel()), area.Size() / glm::max(low + high, Vec2(1)));
  const Vec2 texel = 1.0f / Vec2(sprite->texture->Size());
  painter.Shape().AddSlices(std::array{area.Min(), area.Min() + low * unit, area.Max() - high * unit, area.Max()},
                            std::array{uv.Min(), uv.Min() + low * texel, uv.Max() - high * texel, uv.Max()}, true);
  return area;
}

void UiImage::CutToFill(Painter& painter, const Rect& area) const {
  UiMesh& shape = painter.Shape();
  if (fillAmount <= 0) return shape.Clear();
  if (fillMethod == FillMethod::Radial360) {
    return shape.ClipToSector(area.Center(), 90, (fillReversed ? 360 : -360) * fillAmount);
  }
  const Vec2 direction = fillMethod == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
  // For 0.25 of a width of 200 the edge lies at 50 and the left side is kept; reversed, it lies at
  // 150 and the right side is kept.
  const Vec2 edge = area.Min() + area.Size() * (fillReversed ? 1 - fillAmount : fillAmount);
  shape.Clip(HalfPlane::Through(edge, fillReversed ? direction : -direction));
}

}  // namespace quorva
