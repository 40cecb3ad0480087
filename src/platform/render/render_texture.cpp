/*
 * Keeps a pool of temporary render textures and reads pixels back from the GPU, either at once or
 * later through a callback. The delayed reads copy into a GL buffer that is mapped in a later task
 * on the main thread, or go to the GL worker if there is one and the format allows it. `ReadInto`
 * does the actual read for the paths on this thread. Shared ownership tells what is in use: a
 * pooled texture or a buffer is free again once its keeper holds the last reference.
 */
#include "platform/render/render_texture.h"

#include <GLES3/gl3.h>

#include "platform/base/main_thread.h"
#include "platform/render/gl/batches.h"
#include "platform/render/gl_worker.h"
#include "platform/render/graphics.h"

namespace quorva {
namespace {

struct PoolEntry {
  AssetRef<RenderTexture> texture;
  int idleFrames = 0;

  // There is no call to give a temporary back: dropping the last reference outside the pool frees
  // it, and holding one keeps it from being handed out.
  bool IsFree() const { return texture && texture.IsSoleHolder(); }
};

std::vector<PoolEntry>& Pool() {
  static std::vector<PoolEntry> pool;
  return pool;
}

// `sizeof` comes first so that the whole product is computed in its wide type rather than in
// `int`.
GLsizeiptr ByteCount(Vec2i size) { return sizeof(Pixel) * size.x * size.y; }

Image TakeImage(const gl::Handle& buffer, Vec2i size) {
  gl::HandOver();  // Mapping waits for the read, and for the batch being drawn if that reads the buffer too.
  glBindBuffer(GL_COPY_READ_BUFFER, buffer.Name());
  const void* const pixels = glMapBufferRange(GL_COPY_READ_BUFFER, 0, ByteCount(size), GL_MAP_READ_BIT);
  if (!pixels) Fail("the pixels that were read back are lost");
  // Set up after the check, so that only a mapped buffer is unmapped. The image is built from the
  // mapped pixels before this runs.
  const ScopeExit unmap([] { glUnmapBuffer(GL_COPY_READ_BUFFER); });
  return Image::FromBottomUp(size.x, size.y, std::span(static_cast<const Pixel*>(pixels), size.x * size.y));
}

void Unmap(const gl::Handle& buffer) {
  if (!buffer) return;
  glBindBuffer(GL_COPY_READ_BUFFER, buffer.Name());
  glUnmapBuffer(GL_COPY_READ_BUFFER);
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, RenderTextureFormat format)
    : format_(format), surface_({width, height}, format) {
  SetSize(width, height);
}

AssetRef<RenderTexture> RenderTexture::GetTemporary(int width, int height, RenderTextureFormat format) {
  for (PoolEntry& entry : Pool()) {
    // Size and format must match exactly. The texture still has its last user's picture, so a
    // caller has to clear it or draw over all of it.
    if (!entry.IsFree() || entry.texture->Size() != Vec2i(width, height) || entry.texture->Format() != format) continue;
    entry.idleFrames = 0;
    // The last user may have changed these.
    entry.texture->filterMode = FilterMode::Bilinear;
    entry.texture->wrapMode = WrapMode::Clamp;
    return entry.texture;
  }
  return Pool().emplace_back(MakeAsset<RenderTexture>(width, height, format)).texture;
}

void RenderTexture::TrimPool(int idleFrames) {
  // Counts calls in a row that find the texture free; any use in between starts again at 0. With a
  // limit of 30 it goes at the 31st such call, and with a limit of 0 at once, while textures still
  // held stay in either case.
  for (PoolEntry& entry : Pool()) entry.idleFrames = entry.IsFree() ? entry.idleFrames + 1 : 0;
  std::erase_if(Pool(), [&](const PoolEntry& entry) { return !entry.texture || entry.idleFrames > idleFrames; });
}

void RenderTexture::Clear(Color color) {
  const GlWorker::Drawing drawing;
  surface_.ClearColor(color);
  surface_.ClearDepth();
}

Image RenderTexture::ReadPixels() { return ReadPixels({0, 0}, Size()); }

Image RenderTexture::ReadPixels(Vec2i from, Vec2i size) {
  Image image;
  ReadPixels(from, size, image);
  return image;
}

void RenderTexture::ReadPixels(Vec2i from, Vec2i size, Image& into) {
  // `from` is the lower left corner, as GL counts rows from the bottom. In 100 x 100 pixels, a
  // block 10 wide at x = 90 just fits and one 11 wide fails.
  if (glm::any(glm::lessThan(from, Vec2i(0))) || glm::any(glm::lessThan(size, Vec2i(1))) ||
      glm::any(glm::greaterThan(from + size, Size()))) {
    Fail("a block of {} x {} at ({}, {}) does not lie inside {} x {} pixels", size.x, size.y, from.x, from.y, Width(),
         Height());
  }
  into.Resize(size.x, size.y);
  ReadInto(into.Pixels().data(), from, size);
  // GL delivers the bottom row first.
  into.FlipVertically();
}

void RenderTexture::ReadPixels(std::span<const PixelBlock> blocks, std::vector<Image>& into) {
  into.resize(blocks.size());
  if (blocks.empty()) return;
  // Between two reads the GL worker would take the context up, and the next read would wait for whatever it had
  // started (a video's next picture, a whole frame's upload).
  const GlWorker::Drawing drawing;
  for (size_t i = 0; i < blocks.size(); ++i) ReadPixels(blocks[i].from, blocks[i].size, into[i]);
}

void RenderTexture::ReadPixelsAsync(Callback<void(Image)> done) {
  // A count of 1 means that no posted task still waits to read the buffer. Before the first read
  // the pointer is null and its count 0, so it is not dereferenced. When a new buffer takes its
  // place, the old one lives on in its task.
  const bool isReusable = readBuffer_.use_count() == 1 && *readBuffer_;
  if (!isReusable) readBuffer_ = std::make_shared<gl::Handle>(gl::Kind::Buffer);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, readBuffer_->Name());
  // While a pack buffer is bound, `glReadPixels` takes its pointer as an offset into that buffer,
  // so one left bound would break the next read into memory.
  const ScopeExit unbind([] { glBindBuffer(GL_PIXEL_PACK_BUFFER, 0); });
  if (!isReusable) glBufferData(GL_PIXEL_PACK_BUFFER, ByteCount(Size()), nullptr, GL_STREAM_READ);
  ReadInto(nullptr, {0, 0}, Size());
  // Holds the buffer and the size rather than the texture, so the result still arrives if the
  // texture is gone by then.
  PostToMainThread([buffer = readBuffer_, size = Size(), done = std::move(done)] {
    if (done && *buffer) done(TakeImage(*buffer, size));
  });
}

void RenderTexture::ReadRowsAsync(Callback<void(PixelRows)> done, std::function<void(PixelRows)> early) {
  GlWorker* const worker = format_ == RenderTextureFormat::ARGB32 ? GlWorker::Get() : nullptr;
  // `early` is dropped on this path and is not called; `done` alone gets the rows.
  if (!worker) return ReadRowsOnMainThread(std::move(done));
  // Written on the worker before its request counts as done, and read on this thread only after that.
  const auto taken = std::make_shared<bool>(false);
  std::function<void(PixelRows&)> onRead;
  if (early) {
    // `early` takes the rows away, so `done` later gets empty ones. `taken` tells that case from a
    // read that failed.
    onRead = [taken, early = std::move(early)](PixelRows& rows) {
      *taken = true;
      early(std::exchange(rows, {}));
    };
  }
  // Only a weak handle goes with the request: the worker may let go of it last, and a texture must end on this thread.
  const std::weak_ptr<Asset> texture = AssetRef<Asset>(this)->weak_from_this();
  workerTicket_ = worker->ReadRows(
      *this,
      [texture, taken, done = std::move(done)](PixelRows rows) {
        if (!done) return;
        const auto held = AssetRef<Asset>(texture.lock()).As<RenderTexture>();
        // If the worker brought nothing, the pixels are read now, while the texture still exists.
        // Otherwise `done` gets rows without an owner and must be ready for that.
        if (!rows.owner && !*taken && held) rows = PixelRows::Of(held->ReadPixels());
        done(std::move(rows));
      },
      std::move(onRead));
}

void RenderTexture::FinishReads() {
  if (workerTicket_ == 0) return;
  // Covers the latest ticket; 0 stands for no request.
  if (GlWorker* const worker = GlWorker::Get()) worker->Finish(workerTicket_);
  workerTicket_ = 0;
}

void RenderTexture::ReadRowsOnMainThread(Callback<void(PixelRows)> done) {
  // Several buffers are kept here, because a receiver may hold its rows, and with them the
  // mapping, while further reads start.
  auto idle = std::ranges::find_if(rowBuffers_, [](const auto& buffer) { return buffer.use_count() == 1 && *buffer; });
  const bool isNew = idle == rowBuffers_.end();
  if (isNew) idle = rowBuffers_.insert(idle, std::make_shared<gl::Handle>(gl::Kind::Buffer));
  // This copy raises the count above 1, which marks the buffer as busy until the task, the mapping
  // and the unmapping have let go of it.
  const std::shared_ptr<gl::Handle> buffer = *idle;
  glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer->Name());
  const ScopeExit unbind([] { glBindBuffer(GL_PIXEL_PACK_BUFFER, 0); });
  if (isNew) glBufferData(GL_PIXEL_PACK_BUFFER, ByteCount(Size()), nullptr, GL_STREAM_READ);
  ReadInto(nullptr, {0, 0}, Size());
  PostToMainThread([buffer, size = Size(), done = std::move(done)] {
    if (!done || !*buffer) return;
    gl::HandOver();
    glBindBuffer(GL_COPY_READ_BUFFER, buffer->Name());
    const auto* const pixels =
        static_cast<const Pixel*>(glMapBufferRange(GL_COPY_READ_BUFFER, 0, ByteCount(size), GL_MAP_READ_BIT));
    if (!pixels) Fail("the pixels that were read back are lost");
    // The buffer may be read back into again only once it is unmapped, and only the main thread may do that.
    std::shared_ptr<const void> mapping(pixels,
                                        [buffer](const void*) { PostToMainThread([buffer] { Unmap(*buffer); }); });
    // The rows are handed out without a copy. Since the bottom one comes first in memory, `top`
    // points at the last and the stride is negative: for 4 x 3 pixels of 4 bytes, `top` is 8
    // pixels in and the stride is -16 bytes.
    done(PixelRows{.owner = std::move(mapping),
                   .top = pixels + static_cast<std::ptrdiff_t>(size.y - 1) * size.x,
                   .width = size.x,
                   .height = size.y,
                   .stride = -static_cast<std::ptrdiff_t>(size.x * sizeof(Pixel))});
  });
}

void RenderTexture::Bind() {
  surface_.BindColorTexture();
  ApplySampling(GL_TEXTURE_2D, false);
}

void RenderTexture::ReadInto(void* destination, Vec2i from, Vec2i size) {
  if (format_ != RenderTextureFormat::ARGB32) {
    // Bytes can be read only from bytes.
    const AssetRef<RenderTexture> bytes = GetTemporary(Width(), Height());
    // The whole texture is copied, so `from` and `size` mean the same in the copy.
    Graphics::Blit(AssetRef<Texture>(this), bytes);
    return bytes->ReadInto(destination, from, size);
  }
  const GlWorker::Drawing drawing;
  surface_.BeginRead();
  // Into a buffer, the renderer may draw the copy as a batch of its own.
  const gl::OwnBatch batch(!destination);
  // Rows of four-byte pixels fit GL's default pack alignment of 4, so they follow one another
  // without padding, as `ByteCount` assumes.
  glReadPixels(from.x, from.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, destination);
}

}  // namespace quorva
