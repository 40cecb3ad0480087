/*
 * Packs glyphs and corners into one square image. `Glyph` and `Corner` look for a key in
 * `patches_`; on a miss they draw the shape and `Store` it where `FindRoom` finds space on a
 * shelf. When there is none, `StartAfresh` empties the atlas, so patches held from an earlier
 * `Generation()` must be asked for again.
 */
#include "platform/ui/glyph_atlas.h"

#include <algorithm>

namespace quorva {
namespace {

constexpr int kFirstSide = 512;
constexpr int kLargestSide = 4096;
constexpr int kGap = 1;        // Keeps filtering from reading a neighbour.
constexpr int kShelfStep = 8;  // Heights are rounded up to this, so that similar glyphs share a shelf.
constexpr uint64_t kCornerKind = 0xff;

// The size has 24 bits and the detail 32; a larger value would run into the field above it.
uint64_t KeyOf(uint64_t kind, uint64_t size, uint64_t detail) { return kind << 56 | size << 32 | detail; }

/// Includes one row and column from beyond the centre, which filtering reads at the seams of a panel.
Coverage DrawCorner(int radius, int thickness) {
  Coverage corner{.size = glm::ivec2(radius + 1)};
  for (int y = -1; y < radius; ++y) {
    for (int x = -1; x < radius; ++x) {
      const float depth = static_cast<float>(radius) - glm::length(Vec2(x, y) + 0.5f);
      // For a thickness of 2, a depth of 1 is fully covered, a depth of 2 lies on the inner edge
      // and gets half, and a depth of 5 gets none.
      const float hole = thickness > 0 ? std::clamp(depth - static_cast<float>(thickness) + 0.5f, 0.0f, 1.0f) : 0.0f;
      corner.texels.push_back(static_cast<uint8_t>(std::lround(255 * (std::clamp(depth + 0.5f, 0.0f, 1.0f) - hole))));
    }
  }
  return corner;
}

}  // namespace

GlyphAtlas::GlyphAtlas() { StartAfresh(kFirstSide); }

AtlasPatch GlyphAtlas::Glyph(FontStyle style, int pixelSize, char32_t character) {
  const uint64_t key = KeyOf(static_cast<uint64_t>(style), pixelSize, character);
  if (const auto found = patches_.find(key); found != patches_.end()) return found->second;
  // `Store` may clear `patches_`, so the entry is made only after it returns.
  const AtlasPatch patch = Store(Font::Get(style).Draw(character, pixelSize));
  return patches_[key] = patch;
}

AtlasPatch GlyphAtlas::Corner(int radius, int thickness) {
  const uint64_t key = KeyOf(kCornerKind, radius, thickness);
  if (const auto found = patches_.find(key); found != patches_.end()) return found->second;
  const AtlasPatch stored = Store(DrawCorner(radius, thickness));
  // A radius of 8 is drawn 9 by 9; the patch skips the extra row and column and is 8 by 8.
  return patches_[key] = {.origin = stored.origin + 1, .size = stored.size - 1};
}

void GlyphAtlas::StartAfresh(int side) {
  side_ = side;
  texels_.assign(static_cast<size_t>(side) * side, 0);
  shelves_.clear();
  patches_.clear();
  ++generation_;
  // This must be the first patch stored, so that it lands at the origin, where `SolidUv()` points.
  Store({.size = glm::ivec2(kSolidSide), .texels = std::vector<uint8_t>(kSolidSide * kSolidSide, 255)});
}

std::optional<glm::ivec2> GlyphAtlas::FindRoom(glm::ivec2 size) {
  // A height of 9 becomes 16, while 8 stays 8.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf =
      std::ranges::find_if(shelves_, [&](const Shelf& s) { return s.height == height && s.used + size.x <= side_; });
  if (shelf == shelves_.end()) {
    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (y + height > side_ || size.x > side_) return std::nullopt;
    shelf = shelves_.insert(shelf, {.y = y, .height = height});
  }
  return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

AtlasPatch GlyphAtlas::Store(const Coverage& coverage) {
  // A blank glyph, such as a space, takes no room.
  if (coverage.texels.empty()) return {};
  std::optional<glm::ivec2> origin;
  while (!(origin = FindRoom(coverage.size + kGap))) StartAfresh(std::min(2 * side_, kLargestSide));
  for (int row = 0; row < coverage.size.y; ++row) {
    std::copy_n(&coverage.texels[row * coverage.size.x], coverage.size.x,
                &texels_[(origin->y + row) * side_ + origin->x]);
  }
  changed_ = true;
  return {*origin, coverage.size, coverage.offset};
}

}  // namespace quorva
