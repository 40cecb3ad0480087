/*
 * Turns panels, glyphs and laid-out text into mesh pieces with texture coordinates in the shared
 * atlas. Sizes come in the graphic's units and become whole pixels through `density_`, which picks
 * the atlas patch. `AddText` places the lines and leaves each character to `AddGlyph`.
 */
#include "platform/ui/painter.h"

#include <algorithm>
#include <array>

namespace quorva {
namespace {

constexpr int kLargestCornerPixels = 256;

}  // namespace

void Painter::AddPanel(float radius, float outline) {
  const Vec2 min = Snap(area_.Min());
  const Vec2 max = min + Snap(area_.Size());
  // At least the outline, so that the edge fits into the corner patch; at most half the shorter
  // side, so that opposite corners do not overlap.
  radius = std::min(std::max(radius, outline), std::min(max.x - min.x, max.y - min.y) / 2);
  const int pixels = std::min(RoundToInt(radius * density_), kLargestCornerPixels);
  if (pixels < 1) return mesh_.AddQuad(min, max, atlas_.SolidUv(), atlas_.SolidUv());

  // Scaled by `pixels`, not by the density, because the patch may be capped: an outline of 2 on a
  // radius of 10 takes 4 of 20 pixels.
  const int thickness = outline > 0 ? std::clamp(RoundToInt(outline / radius * pixels), 1, pixels) : 0;
  const AtlasPatch corner = atlas_.Corner(pixels, thickness);
  const Vec2 inner = atlas_.Uv(corner.origin);
  const Vec2 outer = atlas_.Uv(corner.origin + corner.size);
  mesh_.AddSlices(std::array{min, min + radius, max - radius, max}, std::array{outer, inner, inner, outer},
                  thickness == 0);
}

void Painter::AddGlyph(char32_t character, FontStyle style, float fontSize, Vec2 pen) {
  const int wanted = RoundToInt(fontSize * density_);
  if (wanted < 1) return;
  const int pixels = std::min(wanted, Font::kLargestPixelSize);
  // Above the largest font size the glyph's texels are stretched: at twice the limit each one
  // covers two pixels.
  const float unitsPerTexel = static_cast<float>(wanted) / static_cast<float>(pixels) / density_;
  const AtlasPatch glyph = atlas_.Glyph(style, pixels, character);
  const Vec2 min = Snap(pen) + Vec2(glyph.offset) * unitsPerTexel;
  mesh_.AddQuad(min, min + Vec2(glyph.size) * unitsPerTexel, atlas_.Uv(glyph.origin),
                atlas_.Uv(glyph.origin + glyph.size));
}

void Painter::AddText(const TextLayout& layout, TextAnchor alignment, FontStyle style, float fontSize, Vec2 offset) {
  const Vec2 align = FractionOf(alignment);
  const float top = area_.y + layout.size.y + (area_.height - layout.size.y) * align.y;
  for (const TextLine& line : layout.lines) {
    const Vec2 start = offset + Vec2(area_.x + (area_.width - line.width) * align.x, top - line.baseline);
    for (const auto& [character, x] : line.characters) AddGlyph(character, style, fontSize, start + Vec2(x, 0));
  }
}

}  // namespace quorva
