#include "platform/ui/text.h"

#include "platform/ui/painter.h"

namespace quorva {

const TextLayout& Text::Cache::Get(const std::string& wantedText, const TextSettings& wantedSettings) {
  if (text != wantedText || settings != wantedSettings) {
    text = wantedText;
    settings = wantedSettings;
    layout = LayOutText(text, settings);
  }
  return layout;
}

TextSettings Text::Settings(bool wrapped) const {
  return {fontStyle, fontSize, lineSpacing, wrapped ? std::optional(GetRectTransform()->Size().x) : std::nullopt};
}

const TextLayout& Text::Lines() const {
  TextSettings settings = Settings(wrap);
  if (!truncate) return wrapped_.Get(text, settings);
  settings.maxHeight = GetRectTransform()->Size().y;
  return truncated_.Get(text, settings);
}

float Text::PreferredWidth() const { return unwrapped_.Get(text, Settings(false)).size.x; }
float Text::PreferredHeight() const { return wrapped_.Get(text, Settings(wrap)).size.y; }

std::optional<float> Text::PreferredSize(Axis axis) const {
  return axis == kHorizontal ? PreferredWidth() : PreferredHeight();
}

void Text::AddTo(Fingerprint& print) const {
  Graphic::AddTo(print);
  print.Add(text, fontSize, fontStyle, alignment, lineSpacing, wrap, truncate, outlineColor, outlineWidth);
}

void Text::Paint(Painter& painter) const {
  const TextLayout& layout = Lines();
  const Rect& area = painter.Area();
  const Vec2 align = FractionOf(alignment);
  const float top = area.y + layout.size.y + (area.height - layout.size.y) * align.y;
  const auto addGlyphs = [&](Vec2 offset) {
    for (const TextLine& line : layout.lines) {
      const Vec2 start = offset + Vec2(area.x + (area.width - line.width) * align.x, top - line.baseline);
      for (const auto& [character, x] : line.characters)
        painter.AddGlyph(character, fontStyle, fontSize, start + Vec2(x, 0));
    }
  };
  if (outlineColor.a > 0) {
    painter.SetColor(outlineColor.WithAlpha(outlineColor.a * color.a));
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) addGlyphs(corner * outlineWidth);
    painter.SetColor(color);
  }
  addGlyphs({});
}

}  // namespace quorva
