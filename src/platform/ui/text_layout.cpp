/*
 * Decodes text, splits it at line feeds and takes lines off each paragraph until it is empty.
 * `TakeLine` shortens the view it is given, and `LayOutText` stacks the results downwards and
 * grows the total size. Spaces move the pen but are not kept as characters.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/base/text.h"
#include "platform/ui/font.h"

namespace quorva {
namespace {

// Lets text fit a rectangle that was sized from it, whatever rounding the size went through.
constexpr float kSlack = 0.01f;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }
bool IsWrittenWithoutSpaces(char32_t c) { return (c >= 0x3040 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x9fff); }

// The break falls after a run of spaces, so they stay at the end of the upper line and the next
// one starts with a word.
bool MayBreakBetween(char32_t before, char32_t after) {
  return !IsSpace(after) && (IsSpace(before) || before == U'-' || IsWrittenWithoutSpaces(after));
}

/// Takes the first line off a paragraph.
TextLine TakeLine(std::u32string_view& paragraph, const TextSettings& settings) {
  Font& font = Font::Get(settings.style);
  TextLine line;
  size_t length = 0;
  size_t lastBreak = 0;
  float widthAtBreak = 0.0f;
  for (float pen = 0.0f; length < paragraph.size(); ++length) {
    const char32_t character = paragraph[length];
    if (length > 0 && MayBreakBetween(paragraph[length - 1], character)) {
      lastBreak = length;
      widthAtBreak = line.width;
    }
    const float end = pen + font.Advance(character == U'\t' ? U'\u3000' : character) * settings.fontSize;
    // The first character is taken even if it is too wide; otherwise the paragraph would never get
    // shorter. Spaces may hang over the edge.
    if (length > 0 && !IsSpace(character) && settings.wrapWidth && end > *settings.wrapWidth + kSlack) {
      // With advances of 10 and a width of 45, "ab cd" overflows at `d`: the line goes back to
      // length 3 and width 20, and "cd" remains.
      if (lastBreak > 0) std::tie(length, line.width) = std::pair(lastBreak, widthAtBreak);
      break;
    }
    line.characters.push_back({character, std::exchange(pen, end)});
    if (!IsSpace(character)) line.width = end;
  }
  // `length` counts spaces, so this cut must come before they are erased.
  line.characters.resize(length);
  std::erase_if(line.characters, [](const PlacedCharacter& placed) { return IsSpace(placed.character); });
  paragraph.remove_prefix(length);
  return line;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextSettings& settings) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [](char32_t c) { return (c < U' ' && c != U'\n' && c != U'\t') || c == U'\ufeff'; });
  const float lineHeight = Font::kLineHeight * settings.fontSize;

  TextLayout layout;
  // `<=` gives a line feed at the end an empty last line: "a\n" makes two lines.
  for (size_t start = 0; !characters.empty() && start <= characters.size();) {
    const size_t end = std::min(characters.find(U'\n', start), characters.size());
    std::u32string_view paragraph = std::u32string_view(characters).substr(start, end - start);
    start = end + 1;
    do {
      const float top = static_cast<float>(layout.lines.size()) * lineHeight * settings.lineSpacing;
      if (!layout.lines.empty() && settings.maxHeight && top + lineHeight > *settings.maxHeight + kSlack) return layout;
      TextLine& line = layout.lines.emplace_back(TakeLine(paragraph, settings));
      line.baseline = top + Font::kAscent * settings.fontSize;
      layout.size = {std::max(layout.size.x, line.width), top + lineHeight};
    } while (!paragraph.empty());
  }
  return layout;
}

}  // namespace quorva
