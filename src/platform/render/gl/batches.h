#pragma once

/// Hands the main thread's drawing to the renderer in batches that each stay behind a fence of this layer's own.
///
/// Debian 12's software renderer (llvmpipe, Mesa 22.3) with rasterizer threads draws a batch, its "scene", behind a
/// fence that each thread signals under the fence's mutex, and whoever sees the fence signalled reads its count without
/// that mutex: the renderer when a new batch takes the place of a drawn one, and a sync object's wait or status query,
/// which lets go of the fence once it is signalled. Whichever of them lets go of the fence last frees it, and can do so
/// while the last rasterizer thread is still unlocking it: that unlock writes into the freed block, and the heap is
/// found corrupt later. So every batch that the main thread hands over is held by a sync object that nothing waits on
/// or asks about, deleted only once a later batch has been seen drawn, when every rasterizer thread has left the
/// earlier fence (they draw the batches in order): no other letting go is then the last.
///
/// A batch ends where the renderer would end it by itself: at a change of target, before pixels are read back or a
/// fence is made, around blits and mipmaps, and before a texture's pixels are replaced (vertices go into new storage,
/// where the renderer neither ends its batch nor waits). Main thread only.
namespace quorva::gl {

/// Before a draw or clear on `framebuffer`: a change of target hands over the batch first.
void BeforeDrawingOn(unsigned framebuffer);
/// `framebuffer`'s attachments change: the next draw on it starts a batch of its own.
void TargetChanged(unsigned framebuffer);
/// Hands over what was drawn since the last batch, behind a fence that is kept. Call it before replacing a texture's
/// pixels, before reading pixels back or waiting for the renderer, and before work that the renderer draws as batches
/// of its own (blits, mipmaps). Does nothing when nothing was drawn.
void HandOver();
/// After such work: hands over the batch that it drew.
void HandOverOwnBatch();

/// Brackets, for its scope, work that the renderer draws as a batch of its own: hands over what was drawn before it,
/// and at the end the batch that the work drew. Where the work draws one only sometimes (a read into a buffer), it is
/// told whether it does.
class OwnBatch final {
 public:
  explicit OwnBatch(bool drawsOne = true) : drawsOne_(drawsOne) { HandOver(); }
  OwnBatch(const OwnBatch&) = delete;
  OwnBatch& operator=(const OwnBatch&) = delete;
  ~OwnBatch() {
    if (drawsOne_) HandOverOwnBatch();
  }

 private:
  bool drawsOne_;
};
/// Hands over what was drawn, and gives a fence behind it (a `GLsync`, opaque as `GlWorker::AwaitFence` takes it)
/// that the caller may wait on and deletes.
void* Fence();

/// For tests: the batches whose fences are kept.
int KeptBatchCount();

}  // namespace quorva::gl
