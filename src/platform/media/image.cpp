/*
 * Keeps an image's sides and its pixel vector in step: a size is checked before memory is taken
 * for it, and access by coordinates goes through one bounds check. Bottom-up pictures are turned
 * as they are copied in. PixelRows lends pixels out together with their owner, so a reader on
 * another thread needs no copy until it calls ToImage.
 */
#include "platform/media/image.h"

#include <algorithm>

#include "platform/base/error.h"

namespace quorva {
namespace {

// The bound is tested before the product is formed, so the largest area is 8192 x 8192 =
// 67,108,864 pixels, or 256 MiB.
std::size_t CheckedArea(int width, int height) {
  if (width < 1 || height < 1 || width > Image::kMaxSide || height > Image::kMaxSide) {
    Fail("An image cannot be {} x {} pixels", width, height);
  }
  return static_cast<std::size_t>(width) * height;
}

}  // namespace

static_assert(sizeof(Pixel) == 4, "codecs and the GPU take the pixels as plain RGBA bytes");

Image::Image(int width, int height, Pixel fill) : width_(width), height_(height) {
  pixels_.assign(CheckedArea(width, height), fill);
}

Image Image::FromBottomUp(int width, int height, std::span<const Pixel> pixels) {
  if (pixels.size() != CheckedArea(width, height)) Fail("{} pixels are not {} x {}", pixels.size(), width, height);
  Image image;
  image.width_ = width;
  image.height_ = height;
  // A recording does this for every frame, so each pixel is written only once.
  image.pixels_.reserve(pixels.size());
  // The size check above makes `end` land exactly on the beginning: six pixels of width 2 are
  // copied as 4-5, 2-3, 0-1.
  for (auto end = pixels.end(); end != pixels.begin(); end -= width) {
    image.pixels_.insert(image.pixels_.end(), end - width, end);
  }
  return image;
}

void Image::Resize(int width, int height) {
  // A refused size throws here, before either side has changed.
  pixels_.resize(CheckedArea(width, height));
  width_ = width;
  height_ = height;
}

void Image::FlipVertically() {
  // The middle row of an odd height stays: of five rows, 0 swaps with 4 and 1 with 3.
  for (int y = 0; y < height_ / 2; ++y) std::ranges::swap_ranges(Row(y), Row(height_ - 1 - y));
}

std::size_t Image::IndexOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    Fail("Pixel ({}, {}) lies outside an image of {} x {}", x, y, width_, height_);
  }
  return static_cast<std::size_t>(y) * width_ + x;
}

PixelRows PixelRows::Of(Image image) {
  auto held = std::make_shared<const Image>(std::move(image));
  // `held` is copied, not moved, because the initialisers after it still read through it.
  const PixelRows rows{.owner = held,
                       .top = held->Pixels().data(),
                       .width = held->Width(),
                       .height = held->Height(),
                       .stride = static_cast<std::ptrdiff_t>(held->Width() * sizeof(Pixel))};
  return rows;
}

Image PixelRows::ToImage() const {
  Image image(width, height);
  const auto* row = reinterpret_cast<const std::byte*>(top);
  for (int y = 0; y < height; ++y, row += stride) {
    std::ranges::copy_n(reinterpret_cast<const Pixel*>(row), width, image.Row(y).begin());
  }
  return image;
}

}  // namespace quorva
