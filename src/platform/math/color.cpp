/*
 * Parses hex colours, packs colours into bytes and converts between sRGB and linear light.
 */
#include "platform/math/color.h"

#include <charconv>

namespace quorva {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* const end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so falling short of the end rejects
  // the text.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // "#FF8000" becomes FF8000FF: six digits mean an opaque colour.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
  return Color32{channel(24), channel(16), channel(8), channel(0)}.ToColor();
}

Color Color::ToLinear() const { return {SrgbToLinear(r), SrgbToLinear(g), SrgbToLinear(b), a}; }
Color Color::ToSrgb() const { return {LinearToSrgb(r), LinearToSrgb(g), LinearToSrgb(b), a}; }

Color32 Color32::From(Color color) {
  // Adding a half rounds to the nearest byte: 0.5 gives 127.5, then 128.
  const auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

float SrgbToLinear(float value) {
  // Negative values take the straight branch, so pow gets no negative base.
  return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToSrgb(float value) {
  return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

}  // namespace quorva
