#pragma once

#include "platform/math/color.h"
#include "platform/render/render_texture.h"
#include "tests/support/pixel_near.h"

namespace quorva::test {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// What was drawn, addressed as the screen is: from the bottom left.
///
///     EXPECT_THAT(Picture::OfScreen().At(10, 20), Near(kRed));
class Picture final {
 public:
  static Picture OfScreen();
  explicit Picture(const AssetRef<RenderTexture>& texture) : image_(texture->ReadPixels()) {}
  explicit Picture(Image image) : image_(std::move(image)) {}

  Pixel At(int x, int y) const { return image_.At(x, image_.Height() - 1 - y); }
  /// Takes what `Camera::WorldToScreenPoint` gives too.
  Pixel At(Vec2 point) const { return At(FloorToInt(point.x), FloorToInt(point.y)); }
  /// From 0 to 1 each way.
  Pixel AtFraction(float x, float y) const;
  Pixel Center() const { return AtFraction(0.5f, 0.5f); }

  /// How many pixels are `Near` that colour.
  int Count(Pixel color, int levels = 6) const;

 private:
  Image image_;
};

/// The share of pixels in a rectangle, given in fractions of the picture from its top left, that differ clearly
/// between two pictures of one size: by more than 60 levels over the three colours.
float DifferingShare(const Image& a, const Image& b, float x0 = 0, float y0 = 0, float x1 = 1, float y1 = 1);

}  // namespace quorva::test
