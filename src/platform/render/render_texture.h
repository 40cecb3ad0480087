#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/base/callback.h"
#include "platform/math/color.h"
#include "platform/media/image.h"
#include "platform/render/gl/surface.h"
#include "platform/render/texture.h"

namespace quorva {

/// A block of pixels, counted from the bottom left.
struct PixelBlock {
  Vec2i from;
  Vec2i size;
};

/// A texture that cameras and blits draw on. It starts transparent, and takes GPU memory only once it is used.
/// It gets a depth buffer when something drawn on it needs one, so there is none to ask for.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height, RenderTextureFormat format = RenderTextureFormat::ARGB32);

  /// One from the pool, with whatever picture it had. It returns there by itself when the last reference is dropped,
  /// and is freed after a few frames without use.
  static AssetRef<RenderTexture> GetTemporary(int width, int height,
                                              RenderTextureFormat format = RenderTextureFormat::ARGB32);
  /// For the frame loop: frees the pooled textures that nobody has held for `idleFrames` calls.
  static void TrimPool(int idleFrames);

  RenderTextureFormat Format() const { return format_; }

  /// Whether it holds GPU memory.
  bool IsCreated() const { return surface_.IsAllocated(); }
  /// Gives up the GPU memory and the picture. It stays usable.
  void Release() {
    surface_ = gl::Surface(Size(), format_);
    readBuffer_.reset();
    rowBuffers_.clear();
  }

  void Clear(Color color = Color::Clear());

  /// The picture as it is now, upright. Waits for the GPU.
  Image ReadPixels();
  /// Only the block of that size whose bottom left is at `from`, counted from the bottom left. Throws unless the block
  /// lies inside.
  Image ReadPixels(Vec2i from, Vec2i size);
  /// The same into `into`, whose memory serves again (see `Image::Resize`).
  void ReadPixels(Vec2i from, Vec2i size, Image& into);
  /// Each block into the image at its place in `into`, as `ReadPixels` would, in one stretch of the drawing: nothing
  /// else takes up the renderer between the reads, so only the first waits for what was drawn. Throws unless each
  /// block lies inside.
  void ReadPixels(std::span<const PixelBlock> blocks, std::vector<Image>& into);
  /// The picture as it is now, handed over at the start of the next frame. Requests complete in order.
  void ReadPixelsAsync(Callback<void(Image)> done);
  /// The picture as the drawing handed over so far leaves it, from the bottom row up, in memory that `done` takes over
  /// and that may be read on any thread. `done` runs at the start of a frame to come, in the order of the requests, or
  /// in `FinishReads`.
  ///
  /// Where there is a GL worker, it makes the copy while the renderer goes on drawing: keep the texture, and draw on it
  /// only once `done` has run. Otherwise the main thread has the driver copy the pixels into a buffer
  /// and hands them over where they lie, mapped; the mapping ends at the start of the frame after its last holder lets
  /// go. A read that the worker fails is made on the main thread when `done` runs.
  ///
  /// Where the GL worker reads them, `early` takes the rows on the worker's thread as soon as they are read, and
  /// `done` then runs with none (no `owner`); elsewhere `done` has them, as ever.
  void ReadRowsAsync(Callback<void(PixelRows)> done, std::function<void(PixelRows)> early = {});
  /// Waits for the reads of this texture that are on the GL worker, and runs their completions now. Those that the
  /// main thread makes complete at the start of the next frame, as ever.
  void FinishReads();

  void Bind() override;
  /// For the drawing code.
  gl::Surface& Surface() { return surface_; }

 private:
  void OnDestroy() override { Release(); }
  /// Rows from the bottom up.
  void ReadInto(void* destination, Vec2i from, Vec2i size);
  void ReadRowsOnMainThread(Callback<void(PixelRows)> done);

  RenderTextureFormat format_;
  gl::Surface surface_;
  std::shared_ptr<gl::Handle> readBuffer_;  ///< Shared with the read-back that is on its way, and then used again.
  std::vector<std::shared_ptr<gl::Handle>> rowBuffers_;  ///< Each shared while read back or mapped.
  uint64_t workerTicket_ = 0;                            ///< Of the last read on the GL worker.
};

}  // namespace quorva
