/*
 * Measures and draws a string through cached layouts. Drawing and `TextSize` share `Lines`, while
 * the preferred sizes ask for layouts without a height limit. The caches compare text and settings
 * at each request, so the public fields may be changed freely.
 */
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

// Each kind of request has its own cache, so that measuring and drawing in turn do not evict each
// other's layout.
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
  // Four shifted copies go first, so the text covers their middle. At alpha 0.5 each, outline and
  // text give 0.25.
  if (outlineColor.a > 0) {
    painter.SetColor(outlineColor.WithAlpha(outlineColor.a * color.a));
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
      painter.AddText(layout, alignment, fontStyle, fontSize, corner * outlineWidth);
    painter.SetColor(color);
  }
  painter.AddText(layout, alignment, fontStyle, fontSize);
}

}  // namespace quorva
