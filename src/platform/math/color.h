/*
 * Defines a float colour for arithmetic and a byte colour for compact storage, with conversions
 * between the two and between sRGB and linear light. Color's operators neither clamp nor convert,
 * so sums may leave 0..1 until Color32::From clamps them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/math/vector.h"

namespace quorva {

/// A colour as an author writes it: sRGB in 0..1, with straight alpha.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  // A Color that sets no channels is therefore opaque black, unlike Clear().
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  /// From "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }

  /// Alpha is the same in both spaces.
  Color ToLinear() const;
  Color ToSrgb() const;

  // These operators treat alpha like the other channels: adding two opaque colours gives an alpha
  // of 2.
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
  // Compares the floats exactly, so colours that differ only by rounding are unequal.
  friend bool operator==(Color, Color) = default;
};

/// A colour in four bytes.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  static Color32 From(Color color);
  // Dividing by 255 maps the byte 255 to exactly 1.
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  friend bool operator==(Color32, Color32) = default;
};

// A t outside 0..1 extrapolates: from black to white, 1.5 gives channels of 1.5.
constexpr Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

float SrgbToLinear(float value);
float LinearToSrgb(float value);

}  // namespace quorva
