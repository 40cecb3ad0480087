#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/base/bytes.h"
#include "platform/math/color.h"
#include "platform/media/image.h"
#include "platform/render/gl/handle.h"
#include "platform/render/texture.h"

namespace quorva {

class RenderTexture;

/// A picture made ready for a `Texture2D` wherever it was decoded, a worker as well: RGBA32 rows from the BOTTOM up.
struct TexturePixels {
  int width = 0;
  int height = 0;
  Bytes data;

  static TexturePixels Of(const Image& image);
};

/// A texture whose pixels live in memory. Changes reach the GPU by themselves, when it is next drawn.
///
/// A PNG or JPEG file loads as one that clamps, or as a `Sprite` where one is wanted; "floor.png#Repeat" tiles. Unless
/// it was decoded ahead, only its header is read then: its pixels are decoded the first time that it is drawn or that
/// they are asked for.
class Texture2D final : public Texture {
 public:
  /// All bytes start as zero.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
  explicit Texture2D(const Image& image, bool mipmaps = false);
  /// Takes the pixels over, without a copy.
  explicit Texture2D(TexturePixels pixels, bool mipmaps = false);
  /// A picture of that size whose pixels `decode` makes the first time that they are needed. A failure to decode them,
  /// or pixels of another size, is logged then, and the picture stays transparent black.
  Texture2D(ImageExtent size, std::function<TexturePixels()> decode, bool mipmaps = false);
  ~Texture2D() override;

  static AssetRef<Texture2D> White();
  /// Its alpha is zero too.
  static AssetRef<Texture2D> Black();

  TextureFormat Format() const { return format_; }

  /// The rows from the BOTTOM up, without padding.
  ByteView Data() const {
    DecodePending();
    return data_;
  }
  /// Takes a new size and format with the pixels. Throws when their number does not fit.
  void SetData(int width, int height, TextureFormat format, ByteView data);
  /// The same without a copy: the pixels are taken over, and `data` is left with the texture's former ones. Pictures of
  /// the size and format that the texture has on the GPU, such as a video's, are uploaded on the GL worker into a
  /// second storage, which takes the first one's place when the texture is next drawn or changed; those of a texture
  /// that neither this frame nor the last one drew wait for the draw that shows them, which uploads them itself.
  void SwapData(int width, int height, TextureFormat format, Bytes& data);

  /// Starts uploading a picture that a later frame shows, such as a video's next one, into the spare storage on the GL
  /// worker, which starts on it once this frame is drawn, so that neither this frame's draws nor showing it then wait
  /// for the upload. The pixels are taken over, and `data` is left empty. False, with `data` as it was, where the
  /// picture cannot go ahead: without a worker, for another size or format than the texture has on the GPU, while
  /// another is staged, or where neither this frame nor the last one drew the texture. Any change of size or pixels but
  /// `SetPixel` drops it. A picture swapped in just before, whose upload is still on its way, is not waited for: it is
  /// shown first.
  bool Stage(int width, int height, TextureFormat format, Bytes& data);
  /// Shows the staged picture as `SwapData` would show its pixels: `former` takes the texture's former ones. False,
  /// with nothing changed, when none is staged.
  bool ShowStaged(Bytes& former);
  /// Drops the staged picture, and gives its pixels back; empty when none is staged.
  Bytes Unstage();

  /// Takes the image's size, and the format `RGBA32`.
  void SetImage(const Image& image);
  Image ToImage() const;

  /// Copies the block of `source` of that size whose bottom left is at `from` here, with its bottom left at `to`; all
  /// counted from the bottom left. Waits for the GPU. Throws unless the block lies inside both.
  void ReadPixels(RenderTexture& source, Vec2i from, Vec2i size, Vec2i to);
  /// The same from an upright picture in memory, such as one block read back for several.
  void SetPixels(const Image& source, Vec2i from, Vec2i size, Vec2i to);

  /// From the bottom left, as a shader would read it. Both throw outside the texture.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);

  void Bind() override;
  AssetRef<Asset> FindPart(std::string_view name, AssetKind wanted) override;

 private:
  void OnDestroy() override;
  void Reshape(int width, int height, TextureFormat format);
  /// Decodes the pixels of a picture read but not yet decoded, if this is one.
  void DecodePending() const {
    if (decode_) Decode();
  }
  void Decode() const;
  size_t OffsetOf(int x, int y) const;
  /// Throws unless a block of `size` at `to` lies inside.
  void CheckFits(Vec2i size, Vec2i to) const;
  void Upload();
  /// Whether its storage on the GPU, one level of RGBA8, may be one kept spare and is kept spare when it goes.
  bool KeepsStorage() const;
  /// Lets go of the storage on the GPU, kept spare where it may be (`gl::KeepSpareTexture`).
  void GiveBackStorage();
  /// Starts the upload of `pixels`, of the texture's size, into spare storage `into` on the GL worker; false where
  /// there is none to do it. The pixels stay where they are until the upload is settled. `untilDrawn` holds it back
  /// until this frame is drawn (see `GlWorker::Run`).
  bool StreamUpload(const uint8_t* pixels, std::size_t into, bool untilDrawn);
  /// Waits for the upload of a swapped picture on its way, if there is one, and shows its storage.
  void SettleUpload();
  /// Waits for the upload into spare storage `from`; true when it now holds its picture.
  bool AwaitUpload(std::size_t from);
  /// Spare storage `from`, which holds an uploaded picture, takes the shown one's place.
  void ShowSpare(std::size_t from);

  TextureFormat format_ = TextureFormat::RGBA32;
  /// Decoded on first use, which may be a const one.
  mutable Bytes data_;
  mutable std::function<TexturePixels()> decode_;  ///< Until the pixels are decoded.
  bool mipmaps_ = false;
  bool changed_ = true;
  gl::Handle texture_;
  Vec2i uploadedSize_{0};         ///< Of the storage that `texture_` has.
  std::int64_t drawnFrame_ = -1;  ///< The frame that last drew with it.
  AssetRef<Texture2D> repeating_;
  struct Stream;
  std::unique_ptr<Stream> stream_;  ///< The spare storage and its upload, once a picture went to the GL worker.
};

}  // namespace quorva
