#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/math/vector.h"
#include "platform/ui/font.h"

namespace quorva {

/// A patch of the atlas, in texels.
struct AtlasPatch {
  glm::ivec2 origin{};  ///< Its bottom left.
  glm::ivec2 size{};
  glm::ivec2 offset{};  ///< For a glyph, from the pen on the baseline to the patch's bottom left.
};

/// One coverage image holding all glyphs and rounded corners in use, so that text and plain panels share a draw call.
///
/// It starts small and grows. Growing or starting afresh changes `Generation()`, after which every texture coordinate
/// taken before is void.
class GlyphAtlas final {
 public:
  GlyphAtlas();

  AtlasPatch Glyph(FontStyle style, int pixelSize, char32_t character);
  /// The top right quarter of a disc, or of a ring if `thickness` is above 0, with its centre at the patch's origin.
  AtlasPatch Corner(int radius, int thickness);
  /// A texture coordinate of full coverage.
  Vec2 SolidUv() const { return Uv(Vec2(kSolidSide / 2)); }
  Vec2 Uv(Vec2 texel) const { return texel / static_cast<float>(side_); }

  int Side() const { return side_; }
  /// One byte for each texel, bottom row first.
  std::span<const uint8_t> Texels() const { return texels_; }
  int Generation() const { return generation_; }
  /// Whether the texels changed since the last call.
  bool TakeChanged() { return std::exchange(changed_, false); }

 private:
  static constexpr int kSolidSide = 4;

  /// A row of patches of about one height.
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };

  void StartAfresh(int side);
  std::optional<glm::ivec2> FindRoom(glm::ivec2 size);
  AtlasPatch Store(const Coverage& coverage);

  int side_ = 0;
  std::vector<uint8_t> texels_;
  std::vector<Shelf> shelves_;
  std::unordered_map<uint64_t, AtlasPatch> patches_;
  int generation_ = 0;
  bool changed_ = false;
};

}  // namespace quorva
