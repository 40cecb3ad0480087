#include "platform/render/texture_2d.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstring>
#include <optional>

#include "platform/base/clock.h"
#include "platform/render/gl/batches.h"
#include "platform/render/gl/context.h"
#include "platform/render/gl/surface.h"
#include "platform/render/gl_worker.h"
#include "platform/render/render_texture.h"
#include "platform/render/sprite.h"

namespace quorva {
namespace {

struct Layout {
  size_t bytes;
  GLenum internalFormat;
  GLenum format;
  GLenum type = GL_UNSIGNED_BYTE;
};

Layout LayoutOf(TextureFormat format) {
  switch (format) {
    case TextureFormat::Alpha8:
    case TextureFormat::R8:
      return {1, GL_R8, GL_RED};
    case TextureFormat::RGB24:
      return {3, GL_RGB8, GL_RGB};
    case TextureFormat::RFloat:
      return {4, GL_R16F, GL_RED, GL_FLOAT};
    default:
      return {4, GL_RGBA8, GL_RGBA};
  }
}

/// Copies the picture's rows into `bottomUp` from the bottom up, the order that GL expects; `bottomUp` holds as
/// many bytes as the picture.
void CopyRowsBottomUp(const Image& image, uint8_t* bottomUp) {
  for (int y = 0; y < image.Height(); ++y) {
    const std::span<const Pixel> row = image.Row(image.Height() - 1 - y);
    std::memcpy(bottomUp + static_cast<size_t>(y) * row.size_bytes(), row.data(), row.size_bytes());
  }
}

/// Both the main thread's fences and the worker's are flushed when they are made.
void AwaitAndDelete(GLsync fence) {
  GlWorker::AwaitFence(fence);
  glDeleteSync(fence);
}

AssetRef<Texture2D> Solid(AssetRef<Texture2D>& kept, Pixel pixel) {
  if (!kept) kept = MakeAsset<Texture2D>(Image(1, 1, pixel));
  return kept;
}

}  // namespace

/// Three storages take turns: the GL worker writes the next picture into the one that was shown two pictures ago, whose
/// draws are long done, while the renderer may still draw with the one shown last. The fences stand between the main
/// thread's draws and the worker's writes, both ways. A picture staged while a swapped one is still on its way goes
/// into the spare after that one's, behind the fence of the draws that read it.
struct Texture2D::Stream {
  struct Spare {
    gl::Handle texture;
    Vec2i size{0};
    GLsync free = nullptr;      ///< Behind the last draw that read it, when it was shown.
    GLsync uploaded = nullptr;  ///< The worker's, behind its upload.
    uint64_t ticket = 0;        ///< Of the upload on its way into it; 0 when none is.
  };
  std::array<Spare, 2> spares;
  std::size_t next = 0;  ///< The spare that the next picture shown comes from.
  /// The pixels of a staged picture, which the upload on its way reads: it waits to be shown, and no draw settles it.
  std::optional<Bytes> staged;
  std::size_t stagedAt = 0;  ///< Its spare: `next`, or the one after while a swapped picture's upload is on its way.
  uint32_t generation = 0;   ///< Of the context that the storages and the tickets belong to.

  /// A swapped picture's upload is on its way into `next`, to be shown at the next draw.
  bool SwapPending() const { return spares[next].ticket != 0 && !(staged && stagedAt == next); }
};

Texture2D::Texture2D(int width, int height, TextureFormat format) { Reshape(width, height, format); }

Texture2D::~Texture2D() {
  Unstage();
  SettleUpload();
}

TexturePixels TexturePixels::Of(const Image& image) {
  TexturePixels pixels{image.Width(), image.Height()};
  pixels.data.resize(image.Pixels().size_bytes());
  CopyRowsBottomUp(image, pixels.data.data());
  return pixels;
}

Texture2D::Texture2D(const Image& image, bool mipmaps) : Texture2D(TexturePixels::Of(image), mipmaps) {}

Texture2D::Texture2D(TexturePixels pixels, bool mipmaps) : data_(std::move(pixels.data)), mipmaps_(mipmaps) {
  if (data_.size() != LayoutOf(TextureFormat::RGBA32).bytes * pixels.width * pixels.height) {
    Fail("{} bytes are not {} x {} pixels", data_.size(), pixels.width, pixels.height);
  }
  Reshape(pixels.width, pixels.height, TextureFormat::RGBA32);  // Already of that size: nothing is cleared.
}

Texture2D::Texture2D(ImageExtent size, std::function<TexturePixels()> decode, bool mipmaps)
    : decode_(std::move(decode)), mipmaps_(mipmaps) {
  SetSize(size.width, size.height);
}

void Texture2D::Decode() const {
  const std::function<TexturePixels()> decode = std::exchange(decode_, nullptr);
  const bool decoded = Guarded(fmt::format("Decoding the picture \"{}\"", Name()), [&] {
    TexturePixels pixels = decode();
    if (pixels.width != Width() || pixels.height != Height()) {
      Fail("its pixels are {} x {}, its header said {} x {}", pixels.width, pixels.height, Width(), Height());
    }
    data_ = std::move(pixels.data);
  });
  if (!decoded) data_.assign(LayoutOf(format_).bytes * Width() * Height(), 0);
}

AssetRef<Texture2D> Texture2D::White() {
  static AssetRef<Texture2D> white;
  return Solid(white, {255, 255, 255, 255});
}

AssetRef<Texture2D> Texture2D::Black() {
  static AssetRef<Texture2D> black;
  return Solid(black, {});
}

void Texture2D::SetData(int width, int height, TextureFormat format, ByteView data) {
  if (data.size() != LayoutOf(format).bytes * width * height) {
    Fail("{} bytes are not {} x {} pixels of {}", data.size(), width, height, EnumName(format));
  }
  Reshape(width, height, format);
  std::memcpy(data_.data(), data.data(), data.size());
}

void Texture2D::SwapData(int width, int height, TextureFormat format, Bytes& data) {
  if (data.size() != LayoutOf(format).bytes * width * height) {
    Fail("{} bytes are not {} x {} pixels of {}", data.size(), width, height, EnumName(format));
  }
  Reshape(width, height, format);
  data_.swap(data);
  if (StreamUpload(data_.data(), stream_ ? stream_->next : 0, false)) changed_ = false;
}

bool Texture2D::Stage(int width, int height, TextureFormat format, Bytes& data) {
  if (data.size() != LayoutOf(format).bytes * width * height) {
    Fail("{} bytes are not {} x {} pixels of {}", data.size(), width, height, EnumName(format));
  }
  if (width != Width() || height != Height() || format != format_ || (stream_ && stream_->staged)) return false;
  // An upload of another context is settled first: the next draw then uploads the pixels itself.
  if (stream_ && stream_->generation != gl::Generation()) SettleUpload();
  // A picture swapped in before goes first, from its own spare, and is not waited for.
  const std::size_t spare = !stream_ ? 0 : stream_->SwapPending() ? (stream_->next + 1) % 2 : stream_->next;
  // It is shown in a later frame: the worker starts on it once this one is drawn.
  if (!StreamUpload(data.data(), spare, true)) return false;
  // The block that the worker reads moves with the vector.
  stream_->staged = std::exchange(data, {});
  stream_->stagedAt = spare;
  return true;
}

bool Texture2D::ShowStaged(Bytes& former) {
  if (!stream_ || !stream_->staged) return false;
  DecodePending();
  SettleUpload();  // A picture swapped in before it, unless a draw has shown it already.
  Bytes pixels = *std::exchange(stream_->staged, std::nullopt);
  // Whatever `SetPixel` changed in the picture shown until now goes with it; where the upload failed, a draw uploads.
  const std::size_t spare = stream_->stagedAt;
  changed_ = !AwaitUpload(spare);
  if (!changed_) ShowSpare(spare);
  former = std::exchange(data_, std::move(pixels));
  return true;
}

Bytes Texture2D::Unstage() {
  if (!stream_ || !stream_->staged) return {};
  Bytes pixels = *std::exchange(stream_->staged, std::nullopt);
  // The spare storage holds a picture that nobody has drawn: it is written again as it is.
  AwaitUpload(stream_->stagedAt);
  return pixels;
}

bool Texture2D::StreamUpload(const uint8_t* pixels, std::size_t into, bool untilDrawn) {
  const Vec2i size(Width(), Height());
  if (format_ != TextureFormat::RGBA32 || mipmaps_ || !texture_ || uploadedSize_ != size) return false;
  // Where neither this frame nor the last one drew the texture, its next picture is likely to be replaced unseen too,
  // as a performer's is out of every camera's view or in frames that are not drawn: it waits in memory, and only the
  // draw that shows one uploads it.
  if (Time::Frame() - drawnFrame_ > 1) return false;
  GlWorker* const worker = GlWorker::Get();
  if (!worker) return false;
  if (!stream_ || stream_->generation != gl::Generation()) stream_ = std::make_unique<Stream>();
  Stream& stream = *stream_;
  stream.generation = gl::Generation();
  Stream::Spare& spare = stream.spares[into];
  // A storage is made by the worker, with its first picture: made here, the driver would allocate and clear it on the
  // main thread, in the frame that first shows the stream.
  const bool fresh = !spare.texture || spare.size != size;
  if (fresh) {
    const GlWorker::Drawing drawing;
    spare.texture = gl::Handle(gl::Kind::Texture);
    spare.size = size;
  }
  // The pixels stay as they are until the upload is settled: every change of them settles it first.
  spare.ticket = worker->Run(
      [&spare, size, pixels, fresh] {
        // A software renderer writes on this thread at once, so the draws that read the storage must be done.
        if (spare.free && !GlWorker::AwaitFence(spare.free)) return;
        glBindTexture(GL_TEXTURE_2D, spare.texture.Name());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (fresh) {
          glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        } else {
          glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        }
        glBindTexture(GL_TEXTURE_2D, 0);
        spare.uploaded = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
      },
      nullptr, untilDrawn);
  return true;
}

void Texture2D::SettleUpload() {
  if (!stream_ || !stream_->SwapPending()) return;
  if (AwaitUpload(stream_->next)) {
    ShowSpare(stream_->next);
  } else {
    changed_ = true;  // The worker failed, or the context went with the storages: the next draw uploads.
  }
}

bool Texture2D::AwaitUpload(std::size_t from) {
  if (!stream_ || stream_->spares[from].ticket == 0) return false;
  Stream& stream = *stream_;
  GlWorker* const worker = stream.generation == gl::Generation() ? GlWorker::Get() : nullptr;
  if (!worker) {
    // The storages went with their context; the pixels of a staged picture stay for whoever shows or drops it.
    std::optional<Bytes> staged = std::move(stream.staged);
    stream_ = std::make_unique<Stream>();
    stream_->staged = std::move(staged);
    return false;
  }
  Stream::Spare& spare = stream.spares[from];
  worker->Finish(std::exchange(spare.ticket, 0));
  if (spare.free) AwaitAndDelete(std::exchange(spare.free, nullptr));
  if (!spare.uploaded) {
    spare.texture = {};  // It may have been left without a storage: the next picture into it makes one.
    return false;
  }
  // Waited for on this thread, not only ordered before the draws: a fence is deleted only once it has been signalled.
  AwaitAndDelete(std::exchange(spare.uploaded, nullptr));
  return true;
}

void Texture2D::ShowSpare(std::size_t from) {
  Stream& stream = *stream_;
  Stream::Spare& spare = stream.spares[from];
  std::swap(texture_, spare.texture);
  const GlWorker::Drawing drawing;
  spare.free = static_cast<GLsync>(gl::Fence());
  stream.next = (from + 1) % stream.spares.size();
}

void Texture2D::SetImage(const Image& image) {
  Reshape(image.Width(), image.Height(), TextureFormat::RGBA32);
  CopyRowsBottomUp(image, data_.data());
}

void Texture2D::ReadPixels(RenderTexture& source, Vec2i from, Vec2i size, Vec2i to) {
  CheckFits(size, to);
  SetPixels(source.ReadPixels(from, size), {0, 0}, size, to);
}

void Texture2D::SetPixels(const Image& source, Vec2i from, Vec2i size, Vec2i to) {
  CheckFits(size, to);
  const Vec2i end = from + size;
  if (glm::any(glm::lessThan(from, Vec2i(0))) || end.x > source.Width() || end.y > source.Height()) {
    Fail("a block of {} x {} at ({}, {}) does not lie inside {} x {} pixels", size.x, size.y, from.x, from.y,
         source.Width(), source.Height());
  }
  for (int y = 0; y < size.y; ++y) {
    const std::span<const Pixel> row = source.Row(source.Height() - 1 - (from.y + y));
    for (int x = 0; x < size.x; ++x) SetPixel(to.x + x, to.y + y, std::bit_cast<Color32>(row[from.x + x]).ToColor());
  }
}

void Texture2D::CheckFits(Vec2i size, Vec2i to) const {
  if (glm::any(glm::lessThan(to, Vec2i(0))) || glm::any(glm::greaterThan(to + size, Size()))) {
    Fail("a block of {} x {} at ({}, {}) does not fit into {} x {} pixels", size.x, size.y, to.x, to.y, Width(),
         Height());
  }
}

Image Texture2D::ToImage() const {
  Image image(Width(), Height());
  for (int y = 0; y < Height(); ++y) {
    const std::span<Pixel> row = image.Row(Height() - 1 - y);
    for (int x = 0; x < Width(); ++x) row[x] = std::bit_cast<Pixel>(Color32::From(GetPixel(x, y)));
  }
  return image;
}

Color Texture2D::GetPixel(int x, int y) const {
  DecodePending();
  const uint8_t* const texel = &data_[OffsetOf(x, y)];
  Color color;
  if (format_ == TextureFormat::RFloat) {
    std::memcpy(&color.r, texel, sizeof color.r);
  } else if (format_ == TextureFormat::Alpha8) {
    color = Color32{255, 255, 255, *texel}.ToColor();
  } else {
    std::array<uint8_t, 4> bytes = {0, 0, 0, 255};
    std::copy_n(texel, LayoutOf(format_).bytes, bytes.begin());
    color = std::bit_cast<Color32>(bytes).ToColor();
  }
  return color;
}

void Texture2D::SetPixel(int x, int y, Color color) {
  SettleUpload();
  DecodePending();
  const Color32 bytes = Color32::From(color);
  const void* source = &bytes;
  if (format_ == TextureFormat::RFloat) source = &color.r;
  if (format_ == TextureFormat::Alpha8) source = &bytes.a;
  std::memcpy(&data_[OffsetOf(x, y)], source, LayoutOf(format_).bytes);
  changed_ = true;
}

void Texture2D::Bind() {
  drawnFrame_ = Time::Frame();
  SettleUpload();
  if (!texture_) {
    // A storage of this size that another picture or a surface let go of takes only the new pixels.
    texture_ = KeepsStorage() ? gl::TakeSpareTexture(Size(), GL_RGBA8) : gl::Handle();
    uploadedSize_ = texture_ ? Size() : Vec2i(0);
    if (!texture_) texture_ = gl::Handle(gl::Kind::Texture);
    changed_ = true;
  }
  glBindTexture(GL_TEXTURE_2D, texture_.Name());
  DecodePending();
  if (std::exchange(changed_, false)) Upload();
  ApplySampling(GL_TEXTURE_2D, mipmaps_);
}

AssetRef<Asset> Texture2D::FindPart(std::string_view name, AssetKind wanted) {
  if (name.empty() && wanted.type == typeid(Sprite)) {
    const AssetRef<Sprite> sprite = MakeAsset<Sprite>(AssetRef<Texture>(this));
    sprite->SetName(Name());
    return sprite;
  }
  if (name != "Repeat") return nullptr;
  if (!repeating_) {
    repeating_ = MakeAsset<Texture2D>(Width(), Height(), format_);
    repeating_->SetName(Name());
    DecodePending();
    repeating_->data_ = data_;
    repeating_->mipmaps_ = mipmaps_;
    repeating_->wrapMode = WrapMode::Repeat;
  }
  return repeating_;
}

void Texture2D::OnDestroy() {
  Unstage();
  SettleUpload();
  if (stream_ && stream_->generation == gl::Generation()) {
    for (Stream::Spare& spare : stream_->spares) {
      if (spare.free) AwaitAndDelete(spare.free);
    }
  }
  stream_.reset();
  decode_ = nullptr;
  data_ = Bytes();
  GiveBackStorage();
  if (repeating_) repeating_->Destroy();
}

void Texture2D::Reshape(int width, int height, TextureFormat format) {
  Unstage();
  SettleUpload();
  decode_ = nullptr;  // Every caller gives the texture all its pixels.
  SetSize(width, height);
  if (format != format_) texture_ = {};
  format_ = format;
  data_.resize(LayoutOf(format).bytes * width * height);
  changed_ = true;
}

bool Texture2D::KeepsStorage() const { return format_ == TextureFormat::RGBA32 && !mipmaps_; }

void Texture2D::GiveBackStorage() {
  if (KeepsStorage() && uploadedSize_ != Vec2i(0)) gl::KeepSpareTexture(std::move(texture_), uploadedSize_, GL_RGBA8);
  texture_ = {};
  uploadedSize_ = Vec2i(0);
}

size_t Texture2D::OffsetOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) Fail("pixel ({}, {}) lies outside the texture", x, y);
  return (static_cast<size_t>(y) * Width() + x) * LayoutOf(format_).bytes;
}

void Texture2D::Upload() {
  const Layout layout = LayoutOf(format_);
  // Pixels that change every frame, such as a video's, go into the storage that is there: much cheaper to replace than
  // new storage of that size each frame. Where queued draws still read it, the renderer ends its batch and waits for
  // them: the batch is handed over first, behind a fence of its own.
  const Vec2i size(Width(), Height());
  if (uploadedSize_ == size) {
    gl::HandOver();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width(), Height(), layout.format, layout.type, data_.data());
  } else {
    // A storage of another size goes spare, and a new one is made: one kept spare may be of a fixed size.
    if (uploadedSize_ != Vec2i(0)) {
      GiveBackStorage();
      texture_ = gl::Handle(gl::Kind::Texture);
      glBindTexture(GL_TEXTURE_2D, texture_.Name());
    }
    glTexImage2D(GL_TEXTURE_2D, 0, layout.internalFormat, Width(), Height(), 0, layout.format, layout.type,
                 data_.data());
    uploadedSize_ = size;
  }
  if (mipmaps_) {
    const gl::OwnBatch batch;
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  if (format_ != TextureFormat::Alpha8) return;
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

}  // namespace quorva
