/*
 * Turns JPEG and PNG bytes into RGBA images and back, through TurboJPEG and libpng's simplified
 * interface. The first bytes of a file choose the codec, whatever its name says. A local codec
 * object owns the library's state for one call and turns its result codes into exceptions, so that
 * state is released on a throw as well as on a return. No state is kept from one call to the next.
 */
#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <memory>

#include "platform/base/error.h"
#include "platform/media/image.h"

namespace quorva {
namespace {

constexpr std::uint8_t kJpegSignature[] = {0xFF, 0xD8, 0xFF};
constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G'};

bool BeginsWith(ByteView file, ByteView signature) {
  return file.size() >= signature.size() && std::ranges::equal(file.first(signature.size()), signature);
}

// Owns one TurboJPEG handle. TurboJPEG reports failure with a non-zero result and libpng's
// simplified interface with zero, so the two `Check` methods test the opposite way round.
class JpegCodec final {
 public:
  explicit JpegCodec(tjhandle handle) : handle_(handle, tjDestroy) {
    // Without a handle the error text can only come from the library's global state. The throw
    // leaves nothing to free, since a unique_ptr skips its deleter for null.
    if (!handle) Fail("JPEG: {}", tjGetErrorStr2(nullptr));
  }

  tjhandle Handle() const { return handle_.get(); }

  void Check(int result) const {
    if (result != 0) Fail("JPEG: {}", tjGetErrorStr2(Handle()));
  }

 private:
  std::unique_ptr<void, decltype(&tjDestroy)> handle_;
};

// Derives from the library's struct, so that `&png` can be passed to its functions directly. The
// version must be set before the first of them, and a copy would free the same inner state twice.
struct PngCodec final : png_image {
  PngCodec() : png_image() { version = PNG_IMAGE_VERSION; }
  PngCodec(const PngCodec&) = delete;
  ~PngCodec() { png_image_free(this); }

  void Check(int result) const {
    if (result == 0) Fail("PNG: {}", message);
  }
};

Image DecodeJpeg(ByteView file) {
  const JpegCodec jpeg(tjInitDecompress());
  int width = 0, height = 0, subsampling = 0, colorSpace = 0;
  jpeg.Check(tjDecompressHeader3(jpeg.Handle(), file.data(), file.size(), &width, &height, &subsampling, &colorSpace));
  // The constructor refuses sides beyond kMaxSide, so a header that claims more fails before any
  // pixel memory is taken.
  Image image(width, height);
  // A pitch of 0 means rows without padding, as Image stores them. Stopping on warnings makes a
  // file that is cut short throw rather than come back partly grey, and the scan limit bounds the
  // work that a progressive file can demand.
  jpeg.Check(tjDecompress2(jpeg.Handle(), file.data(), file.size(), &image.Pixels().data()->r, width, 0, height,
                           TJPF_RGBA, TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS));
  return image;
}

Image DecodePng(ByteView file) {
  PngCodec png;
  png.Check(png_image_begin_read_from_memory(&png, file.data(), file.size()));
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  // The format is set between the two reading steps: the first fills in the file's own, and the
  // second converts to what stands here.
  png.format = PNG_FORMAT_RGBA;
  // Makes libpng take 16-bit files without colour information as sRGB rather than as linear light.
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  png.Check(png_image_finish_read(&png, nullptr, image.Pixels().data(), 0, nullptr));
  return image;
}

Bytes WritePng(int width, int height, png_uint_32 format, const void* pixels, PngEffort effort = PngEffort::Small) {
  PngCodec png;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = format;
  if (effort == PngEffort::Fast) png.flags |= PNG_IMAGE_FLAG_FAST;
  // This is an upper bound on the file's size. The writer replaces `size` with the bytes it really
  // wrote, and the vector is then cut to that.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  Bytes file(size);
  png.Check(png_image_write_to_memory(&png, file.data(), &size, 0, pixels, 0, nullptr));
  file.resize(size);
  return file;
}

}  // namespace

Image DecodeImage(ByteView file) {
  if (BeginsWith(file, kJpegSignature)) return DecodeJpeg(file);
  if (BeginsWith(file, kPngSignature)) return DecodePng(file);
  Fail("The image is neither a JPEG nor a PNG file");
}

ImageExtent ReadImageExtent(ByteView file) {
  int width = 0, height = 0;
  if (BeginsWith(file, kJpegSignature)) {
    const JpegCodec jpeg(tjInitDecompress());
    int subsampling = 0, colorSpace = 0;
    jpeg.Check(
        tjDecompressHeader3(jpeg.Handle(), file.data(), file.size(), &width, &height, &subsampling, &colorSpace));
  } else if (BeginsWith(file, kPngSignature)) {
    PngCodec png;
    // Only the header has been read here; the destructor frees the reading that is never finished.
    png.Check(png_image_begin_read_from_memory(&png, file.data(), file.size()));
    width = static_cast<int>(png.width);
    height = static_cast<int>(png.height);
  } else {
    Fail("The image is neither a JPEG nor a PNG file");
  }
  return {width, height};
}

Bytes EncodePng(const Image& image, PngEffort effort) {
  if (image.Empty()) Fail("An empty image cannot be encoded");
  return WritePng(image.Width(), image.Height(), PNG_FORMAT_RGBA, image.Pixels().data(), effort);
}

Bytes EncodeGreyPng(int width, int height, std::span<const std::uint8_t> luminance) {
  const auto fits = [](int side) { return side >= 1 && side <= Image::kMaxSide; };
  // The sides are tested first, since a negative one would turn into a huge number as a size_t. A
  // picture of 3 x 2 needs exactly 6 bytes.
  if (!fits(width) || !fits(height) || luminance.size() != std::size_t(width) * std::size_t(height)) {
    Fail("{} bytes are no grey picture of {} x {}", luminance.size(), width, height);
  }
  return WritePng(width, height, PNG_FORMAT_GRAY, luminance.data());
}

Bytes EncodeJpeg(const Image& image, int quality) {
  if (image.Empty()) Fail("An empty image cannot be encoded");
  const JpegCodec jpeg(tjInitCompress());
  // The encoder writes into room for the worst case, several times what a photo takes: left uncleared, only the
  // pages that it writes are ever touched, and the file keeps only its own bytes.
  unsigned long size = tjBufSize(image.Width(), image.Height(), TJSAMP_420);
  const auto room = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  std::uint8_t* buffer = room.get();
  // `size` goes in as the room's capacity and comes back as the file's length. The flag forbids
  // the library to swap the buffer for its own, which `room` would not own; the subsampling must
  // be the one that the room was measured for.
  jpeg.Check(tjCompress2(jpeg.Handle(), &image.Pixels().data()->r, image.Width(), 0, image.Height(), TJPF_RGBA, &buffer,
                         &size, TJSAMP_420, quality, TJFLAG_NOREALLOC));
  return Bytes(buffer, buffer + size);
}

}  // namespace quorva
