#include "samples/performer/volumetric_pictures.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/base/random.h"
#include "platform/media/image.h"
#include "platform/storage/files.h"

namespace quorva::samples {
namespace {

constexpr int kWidth = 128;
constexpr int kHeight = 64;

std::uint8_t Level(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

/// How much ink a stroke across the tile leaves at a point: lines of one slope, `gap` pixels apart, wrapping.
float Strokes(int x, int y, float slope, float gap, float width) {
  // The lines x * slope - y = k * gap fall on the tile's edges alike, so the tile repeats.
  const float along = std::fmod(x * slope - y + 1000 * gap, gap);
  const float distance = std::min(along, gap - along);
  return std::clamp(width - distance, 0.0f, 1.0f);
}

}  // namespace

Bytes FlickerPng() {
  Image image(kWidth, kHeight);
  for (int x = 0; x < kWidth; ++x) {
    // Two dips in a cycle, one deep and short, one shallow.
    const float deep = std::exp(-0.5f * std::pow((x - 37) / 1.5f, 2.0f));
    const float shallow = std::exp(-0.5f * std::pow((x - 96) / 4.0f, 2.0f));
    const float hum = 0.03f * std::sin(x * 0.9f);
    const std::uint8_t level = Level(0.95f - 0.7f * deep - 0.3f * shallow + hum);
    for (int y = 0; y < kHeight; ++y) image.At(x, y) = {level, level, level, 255};
  }
  return EncodePng(image);
}

Bytes HatchPng(int level) {
  level = std::clamp(level, 0, 3);
  Image image(kWidth, kHeight);
  const float gaps[] = {16, 8, 8, 4};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      float ink = Strokes(x, y, 0.5f, gaps[level], 1.2f);
      if (level >= 2) ink = std::max(ink, Strokes((kWidth - x) % kWidth, y, 0.5f, gaps[level], 1.2f));
      if (level == 3) ink = std::max(ink, Strokes(x, y, 0.0f, 8, 0.9f));
      const std::uint8_t value = Level(1 - 0.8f * ink);
      image.At(x, y) = {value, value, value, 255};
    }
  }
  return EncodePng(image);
}

void WriteVolumetricPictures(const std::filesystem::path& folder) {
  WriteFile(folder / "Hologram/Texture/flicker.png", FlickerPng());
  for (int level = 0; level < 4; ++level) WriteFile(folder / fmt::format("Sketch/hatch{}.png", level), HatchPng(level));
}

}  // namespace quorva::samples
