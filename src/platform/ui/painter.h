#pragma once

#include <vector>

#include "platform/render/texture.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_mesh.h"

namespace quorva {

/// Takes the shape of one graphic, in the graphic's own space. What has no texture is drawn from the shared atlas.
class Painter final {
 public:
  /// `density` is the pixels for each unit at which glyphs and corners are made.
  Painter(GlyphAtlas& atlas, UiMesh& mesh, const Rect& area, float density)
      : atlas_(atlas), mesh_(mesh), area_(area), density_(density) {}

  /// The graphic's rectangle.
  const Rect& Area() const { return area_; }
  /// Of what is added from now on.
  void SetColor(Color color) { mesh_.SetColor(color); }

  /// The area, with round corners; only its edge if `outline` is above 0.
  void AddPanel(float radius = 0, float outline = 0);
  /// `pen` lies on the baseline. It goes to the nearest pixel, which keeps the glyph sharp.
  void AddGlyph(char32_t character, FontStyle style, float fontSize, Vec2 pen);
  /// Laid-out lines, at the place of the area that `alignment` names, each line aligned the same way; `offset` moves
  /// them all.
  void AddText(const TextLayout& layout, TextAnchor alignment, FontStyle style, float fontSize, Vec2 offset = {});

  /// For quads of the graphic's own texture, which cannot be mixed with panels and glyphs; and for cutting.
  UiMesh& Shape() { return mesh_; }
  AssetRef<Texture> texture;

 private:
  Vec2 Snap(Vec2 point) const { return glm::round(point * density_) / density_; }

  GlyphAtlas& atlas_;
  UiMesh& mesh_;
  Rect area_;
  float density_;
};

}  // namespace quorva
