#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"
#include "platform/ui/text_style.h"

namespace quorva {

struct TextSettings {
  FontStyle style = FontStyle::Normal;
  float fontSize = 14.0f;
  float lineSpacing = 1.0f;
  std::optional<float> wrapWidth;
  std::optional<float> maxHeight;  ///< Lines that end below it are dropped, except the first.

  friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

struct PlacedCharacter {
  char32_t character = 0;
  float x = 0.0f;  ///< The pen, from the line's start.
};

struct TextLine {
  std::vector<PlacedCharacter> characters;
  float width = 0.0f;     ///< Without the spaces at its end.
  float baseline = 0.0f;  ///< Down from the text's top.
};

struct TextLayout {
  std::vector<TextLine> lines;
  Vec2 size{};
};

/// Breaks UTF-8 text into lines: at line feeds, and, to keep to the width, between words (Korean ones too), between
/// kana or Han characters, or within a word that fits on no line.
TextLayout LayOutText(std::string_view text, const TextSettings& settings);

}  // namespace quorva
