#include "platform/media/image.h"

#include <algorithm>

#include "platform/base/error.h"

namespace quorva {

static_assert(sizeof(Pixel) == 4, "codecs and the GPU take the pixels as plain RGBA bytes");

Image::Image(int width, int height, Pixel fill) : width_(width), height_(height) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    Fail("An image cannot be {} x {} pixels", width, height);
  }
  // A recording makes an image for each frame, and copying rows is several times as fast as storing each pixel.
  const std::vector<Pixel> row(width, fill);
  pixels_.reserve(row.size() * height);
  for (int y = 0; y < height; ++y) pixels_.insert(pixels_.end(), row.begin(), row.end());
}

void Image::FlipVertically() {
  for (int y = 0; y < height_ / 2; ++y) std::ranges::swap_ranges(Row(y), Row(height_ - 1 - y));
}

std::size_t Image::IndexOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    Fail("Pixel ({}, {}) lies outside an image of {} x {}", x, y, width_, height_);
  }
  return static_cast<std::size_t>(y) * width_ + x;
}

}  // namespace quorva
