#pragma once

#include <string>

#include "platform/render/renderer.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_mesh.h"

namespace quorva {

/// UTF-8 text in the system's typeface on its object's xy plane, read looking along the object's z, as sprites are.
/// Lines break at line feeds only. The glyphs come from the interface's atlas, made at about the size at which each
/// camera sees them.
///
/// Without a material it uses a plain "Transparent" one. Any material's "_MainTex" is taken over by the atlas, whose
/// coverage a shader reads as white with that alpha; the material's colour multiplies `color`.
class WorldText final : public Renderer {
 public:
  void SetText(std::string value) { text = std::move(value); }
  /// What the lines cover, in the object's units.
  Vec2 TextSize() const { return Lines().size; }

  Bounds WorldBounds() override;

  std::string text;
  float fontSize = 0.1f;  ///< The height of an em, in the object's units. A line is 1.25 of them.
  FontStyle fontStyle = FontStyle::Normal;
  Color color = Color::White();
  /// The place of the text that lies at the object's origin. The lines align to the same side.
  TextAnchor alignment = TextAnchor::MiddleCenter;
  float lineSpacing = 1;
  Color outlineColor = Color::Clear();  ///< An edge that keeps it readable over whatever lies behind it.
  float outlineWidth = 0.06f;           ///< Of an em.

 private:
  /// What the glyph quads were made for; any change makes them anew.
  struct Made {
    std::string text;
    TextSettings settings;
    TextAnchor alignment{};
    Color color;
    Color outlineColor;
    float outlineWidth = 0;
    int emPixels = 0;
    int atlasGeneration = 0;

    friend bool operator==(const Made&, const Made&) = default;
  };

  DrawCall Shape(const Camera& camera) override;
  TextSettings Settings() const;
  const TextLayout& Lines() const;
  /// The lines' rectangle, with the origin where `alignment` puts it.
  Rect Area() const;
  /// Pixels for an em where that camera sees the object, in steps, so that moving does not fill the atlas.
  int EmPixels(const Camera& camera) const;
  void MakeGlyphs(const Made& wanted);

  mutable std::string laidOutText_;
  mutable TextSettings laidOutSettings_{.fontSize = 0};
  mutable TextLayout layout_;
  Made made_;
  UiMesh quads_;
  AssetRef<Mesh> mesh_ = MakeAsset<Mesh>();
  AssetRef<Texture> atlasTexture_;

  QUORVA_DESCRIBE(WorldText, Renderer,
                  Fields(text, fontSize, fontStyle, color, alignment, lineSpacing, outlineColor, outlineWidth),
                  Methods(SetText));
};

}  // namespace quorva
