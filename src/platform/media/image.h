#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/bytes.h"

namespace quorva {

/// Eight bits a channel, sRGB-encoded, with straight (not premultiplied) alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Rows run from the TOP down, as in a file, and have no padding.
class Image final {
 public:
  /// The longest side, in pixels. It bounds what a file's header can make us allocate.
  static constexpr int kMaxSide = 8192;

  Image() = default;
  /// Throws unless both sides lie in 1..kMaxSide.
  Image(int width, int height, Pixel fill = {});
  /// From rows that run from the bottom up.
  static Image FromBottomUp(int width, int height, std::span<const Pixel> pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }

  /// The pixel `x` from the left and `y` from the top. Throws outside the image.
  Pixel& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
  Pixel At(int x, int y) const { return pixels_[IndexOf(x, y)]; }

  std::span<Pixel> Row(int y) { return {&pixels_[IndexOf(0, y)], static_cast<std::size_t>(width_)}; }
  std::span<const Pixel> Row(int y) const { return {&pixels_[IndexOf(0, y)], static_cast<std::size_t>(width_)}; }
  std::span<Pixel> Pixels() { return pixels_; }
  std::span<const Pixel> Pixels() const { return pixels_; }

  /// Takes a new size and keeps its memory where that suffices, so that a picture read again and again allocates only
  /// when it grows. The pixels are then unspecified. Throws unless both sides lie in 1..kMaxSide.
  void Resize(int width, int height);

  /// Reverses the rows: OpenGL counts them from the bottom.
  void FlipVertically();

  bool operator==(const Image&) const = default;

 private:
  std::size_t IndexOf(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

/// Reads a JPEG or PNG file, told apart by its content. Throws when it is neither, broken or cut short.
Image DecodeImage(ByteView file);
struct ImageExtent {
  int width = 0;
  int height = 0;
};

/// The size of a JPEG or PNG file, from its header alone. Throws where `DecodeImage` would for a file that is neither
/// or whose header is broken; a fault further in shows only when the file is decoded.
ImageExtent ReadImageExtent(ByteView file);

/// How hard a PNG's writer works at its size. `Fast` (no search for each row's best filter, the quickest deflate) takes
/// about a fifth of the time for files about a third larger: for pictures that are read where they are written, such
/// as screenshots.
enum class PngEffort { Small, Fast };

Bytes EncodePng(const Image& image, PngEffort effort = PngEffort::Small);

/// An 8-bit grey PNG of `width` x `height` bytes of luminance, rows from the top down. Throws unless both sides lie
/// in 1..`Image::kMaxSide` and there are exactly that many bytes.
Bytes EncodeGreyPng(int width, int height, std::span<const std::uint8_t> luminance);

/// Alpha is dropped. `quality` runs from 1 to 100.
Bytes EncodeJpeg(const Image& image, int quality = 75);

/// Pixels that another holds, valid while `owner` lives, readable on any thread. Rows run from the top down, `stride`
/// bytes apart; a negative stride walks up through memory, as a read-back from the GPU lies.
struct PixelRows {
  std::shared_ptr<const void> owner;
  const Pixel* top = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;

  static PixelRows Of(Image image);
  /// The copy on the caller's thread, upright.
  Image ToImage() const;
};

}  // namespace quorva
