#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/vector.h"
#include "platform/ui/text_style.h"

namespace quorva {

/// A grey-scale picture of a shape.
struct Coverage {
  glm::ivec2 size{};
  glm::ivec2 offset{};          ///< From the shape's origin to the picture's bottom left.
  std::vector<uint8_t> texels;  ///< Bottom row first.
};

/// The system's typeface, which covers Latin, Hangul, kana and Han. Measures are in ems, so layout holds at any scale.
///
/// The two styles are opened once and live until the process ends. They belong to the main thread, as the text that
/// lays them out and the atlas that keeps their glyphs do: a face keeps the size and the glyph it drew last, so two
/// threads would draw over each other. Builds with assertions stop the process when a font is used on another thread.
class Font final {
 public:
  static constexpr float kAscent = 1.0f;
  static constexpr float kLineHeight = 1.25f;
  /// Glyphs are never drawn larger than this many pixels; larger text is magnified.
  static constexpr int kLargestPixelSize = 256;

  /// Opens the font's file on first use. Without it, one error is logged and all glyphs are blank.
  static Font& Get(FontStyle style);
  ~Font();

  float Advance(char32_t character);
  Coverage Draw(char32_t character, int pixelSize);

 private:
  explicit Font(const char* path);

  struct Face;
  std::unique_ptr<Face> face_;
};

}  // namespace quorva
