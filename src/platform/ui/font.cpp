/*
 * Measures and draws characters through FreeType. `Get` keeps one font for each style, opened on
 * first use; `Advance` reads unscaled units and ignores the pixel size, while `Draw` sets it on
 * the face and renders into the face's single glyph slot.
 */
#include "platform/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <utility>

#include "platform/base/log.h"
#include "platform/base/main_thread.h"

namespace quorva {
namespace {

constexpr const char* kOffThread = "The font was used";

constexpr const char* kRegularFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kBoldFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int kKoreanFace = 1;  // Each file holds one face for each region.

}  // namespace

struct Font::Face {
  // Closing the library also frees the faces opened from it.
  ~Face() { FT_Done_FreeType(library); }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int pixelSize = 0;
};

Font& Font::Get(FontStyle style) {
  RequireMainThread(kOffThread);
  if (style == FontStyle::Bold) {
    static Font bold(kBoldFile);
    return bold;
  }
  static Font regular(kRegularFile);
  return regular;
}

Font::Font(const char* path) : face_(std::make_unique<Face>()) {
  // If either call fails, `face` stays null, and `Advance` and `Draw` then return nothing.
  if (FT_Init_FreeType(&face_->library) || FT_New_Face(face_->library, path, kKoreanFace, &face_->face)) {
    LogError("Cannot open the font {}: no text will be drawn", path);
  }
}

Font::~Font() = default;

float Font::Advance(char32_t character) {
  RequireMainThread(kOffThread);
  const FT_Face face = face_->face;
  FT_Fixed advance = 0;
  if (!face || FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance)) return 0.0f;
  // An advance of 500 in a face of 1000 units per em gives 0.5.
  return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
}

Coverage Font::Draw(char32_t character, int pixelSize) {
  RequireMainThread(kOffThread);
  const FT_Face face = face_->face;
  if (!face) return {};
  if (std::exchange(face_->pixelSize, pixelSize) != pixelSize) FT_Set_Pixel_Sizes(face, 0, pixelSize);
  // Light hinting snaps only vertically, which keeps the unhinted advances right.
  if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) return {};

  const FT_Bitmap& bitmap = face->glyph->bitmap;
  Coverage glyph{.size = {bitmap.width, bitmap.rows}};
  // FreeType gives the top edge: a top of 20 with 25 rows puts the bottom at -5, below the
  // baseline.
  glyph.offset = {face->glyph->bitmap_left, face->glyph->bitmap_top - glyph.size.y};
  // The bitmap holds its top row first, so it is read backwards. Rows lie `pitch` bytes apart,
  // which may be more than the width.
  for (int row = glyph.size.y - 1; row >= 0; --row) {
    const uint8_t* start = bitmap.buffer + row * bitmap.pitch;
    glyph.texels.insert(glyph.texels.end(), start, start + glyph.size.x);
  }
  return glyph;
}

}  // namespace quorva
