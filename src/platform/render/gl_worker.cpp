#include "platform/render/gl_worker.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/error.h"
#include "platform/base/main_thread.h"
#include "platform/render/gl/batches.h"
#include "platform/render/gl/context.h"
#include "platform/render/render_texture.h"

namespace quorva {
namespace {

/// Read-back memory, handed back by its last holder on whatever thread and used again for a picture of its size, so
/// that a recording does not take a new block of several megabytes a frame.
class PixelMemory final : public std::enable_shared_from_this<PixelMemory> {
 public:
  std::shared_ptr<Pixel[]> Take(std::size_t count) {
    std::unique_ptr<Pixel[]> block;
    {
      const std::scoped_lock lock(mutex_);
      auto kept = std::ranges::find(free_, count, &Block::count);
      if (kept != free_.end()) {
        block = std::move(kept->pixels);
        free_.erase(kept);
      }
    }
    if (!block) block = std::make_unique_for_overwrite<Pixel[]>(count);
    return {block.release(), [memory = shared_from_this(), count](Pixel* pixels) { memory->Give(pixels, count); }};
  }

 private:
  static constexpr std::size_t kKept = 4;

  struct Block {
    std::unique_ptr<Pixel[]> pixels;
    std::size_t count = 0;
  };

  void Give(Pixel* pixels, std::size_t count) {
    std::unique_ptr<Pixel[]> block(pixels);
    const std::scoped_lock lock(mutex_);
    if (free_.size() == kKept) free_.erase(free_.begin());
    free_.push_back({std::move(block), count});
  }

  std::mutex mutex_;
  std::vector<Block> free_;
};

struct Request {
  uint64_t ticket = 0;
  std::function<PixelRows()> work;  ///< The worker's.
  GLsync fence = nullptr;           ///< Made and deleted by the main thread; the worker waits for it first.
  bool apart = false;               ///< Not run while the main thread draws (`BeginDrawing`).
  Callback<void(PixelRows)> done;   ///< The main thread's.
  PixelRows rows;                   ///< Written by the worker before it counts the request as done.
};

/// Waits on the worker for a fence of the main thread. False when the driver fails.
bool Await(GLsync fence) {
  GLenum waited = GL_TIMEOUT_EXPIRED;
  while (waited == GL_TIMEOUT_EXPIRED) waited = glClientWaitSync(fence, 0, 1'000'000'000);
  return waited != GL_WAIT_FAILED;
}

GlWorker* worker = nullptr;
uint32_t refusedGeneration = 0;  ///< The context for which no worker could be made.
int drawingDepth = 0;            ///< Of the main thread's `BeginDrawing`s that are open.

}  // namespace

struct GlWorker::Shared : std::enable_shared_from_this<Shared> {
  std::mutex mutex;
  std::condition_variable wake;  ///< The worker waits here for requests.
  std::condition_variable read;  ///< The main thread waits here for a request to be done.
  std::deque<std::shared_ptr<Request>> queue;
  uint64_t lastRead = 0;
  bool stopping = false;
  bool drawing = false;             ///< The main thread hands its draws to the renderer.
  uint64_t letThrough = 0;          ///< Work kept apart up to this ticket runs even then: the main thread waits for it.
  bool writing = false;             ///< The worker runs work kept apart.
  bool awaitsDrawing = false;       ///< The worker holds work kept apart until the main thread's drawing ends.
  std::condition_variable written;  ///< The main thread waits here for that work to end before it draws.

  // The main thread's.
  std::deque<std::shared_ptr<Request>> pending;  ///< Asked and not completed, in order.
  std::vector<std::shared_ptr<Request>> held;    ///< Not yet handed to the worker, in order; all before the rest.
  std::int64_t drawnFrame = -1;                  ///< The last frame whose drawing was handed over (`StartHeld`).
  uint64_t lastTicket = 0;
  uint64_t lastFinished = 0;
  std::unique_ptr<gl::SharedContext> context;
  std::thread thread;
  std::shared_ptr<PixelMemory> memory = std::make_shared<PixelMemory>();

  /// Runs the completions of the requests up to `ticket` that are done.
  void Complete(uint64_t ticket) {
    while (!pending.empty() && pending.front()->ticket <= ticket) {
      const std::shared_ptr<Request> request = pending.front();
      {
        const std::scoped_lock lock(mutex);
        if (request->ticket > lastRead) return;
      }
      pending.pop_front();
      if (request->fence) glDeleteSync(request->fence);
      lastFinished = request->ticket;
      request->done(std::move(request->rows));
    }
  }

  void Run(std::promise<bool>& started) {
    // The main thread hands the context back to it, waking it, as each stretch of its drawing ends.
    RunAsBatchWork();
    const bool isCurrent = context->MakeCurrent();
    started.set_value(isCurrent);
    if (!isCurrent) return;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    for (;;) {
      std::shared_ptr<Request> request;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stopping || !queue.empty(); });
        if (queue.empty()) break;
        request = std::move(queue.front());
        queue.pop_front();
        if (request->apart) {
          awaitsDrawing = true;
          wake.wait(lock, [&] { return stopping || !drawing || request->ticket <= letThrough; });
          awaitsDrawing = false;
          writing = true;
        }
      }
      PixelRows rows = !request->fence || Await(request->fence) ? request->work() : PixelRows();
      {
        const std::scoped_lock lock(mutex);
        request->rows = std::move(rows);
        lastRead = request->ticket;
        writing = false;
      }
      read.notify_all();
      written.notify_all();
      PostToMainThread([shared = weak_from_this(), ticket = request->ticket] {
        if (const std::shared_ptr<Shared> held = shared.lock()) held->Complete(ticket);
      });
    }
    glDeleteFramebuffers(1, &framebuffer);
    context->ReleaseCurrent();
  }

  /// Runs once the fence behind all that the main thread had handed over has been signalled: the texture is drawn.
  PixelRows Read(unsigned texture, Vec2i size) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Let go of the texture whatever happens, so that the main thread may delete it once the request is done.
    const ScopeExit detach([] { glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0); });
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return {};
    const auto count = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    std::shared_ptr<Pixel[]> pixels = memory->Take(count);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.get());
    if (glGetError() != GL_NO_ERROR) return {};
    const Pixel* const top = pixels.get() + static_cast<std::ptrdiff_t>(size.y - 1) * size.x;
    return {.owner = std::move(pixels),
            .top = top,
            .width = size.x,
            .height = size.y,
            .stride = -static_cast<std::ptrdiff_t>(size.x * sizeof(Pixel))};
  }
};

GlWorker* GlWorker::Get() {
  gl::EnsureContext();
  const uint32_t generation = gl::Generation();
  if (generation == 0 || refusedGeneration == generation) return nullptr;
  if (worker) return worker;
  auto shared = std::make_shared<Shared>();
  shared->drawing = drawingDepth > 0;  // Made in the midst of drawing, it waits for its end as well.
  shared->context = gl::MakeSharedContext();
  if (!shared->context) {
    refusedGeneration = generation;
    return nullptr;
  }
  std::promise<bool> started;
  shared->thread = std::thread([&shared = *shared, &started] { shared.Run(started); });
  if (!started.get_future().get()) {
    shared->thread.join();
    refusedGeneration = generation;
    return nullptr;
  }
  worker = new GlWorker();
  worker->shared_ = std::move(shared);
  gl::OnContextEnding(&GlWorker::Stop);
  return worker;
}

GlWorker* GlWorker::Running() { return worker; }

void GlWorker::Stop() {
  refusedGeneration = 0;
  if (!worker) return;
  // Completions may ask for the worker: it is still there for them.
  worker->FinishAll();
  delete std::exchange(worker, nullptr);
}

void GlWorker::RefuseSharedContexts(bool refuse) { gl::RefuseSharedContexts(refuse); }

GlWorker::~GlWorker() {
  FinishAll();
  {
    const std::scoped_lock lock(shared_->mutex);
    shared_->stopping = true;
  }
  shared_->wake.notify_all();
  shared_->thread.join();
}

uint64_t GlWorker::ReadRows(RenderTexture& texture, Callback<void(PixelRows)> done,
                            std::function<void(PixelRows&)> onRead) {
  if (texture.Format() != RenderTextureFormat::ARGB32) Fail("only pictures of bytes are read on the worker");
  return Queue(
      [&shared = *shared_, name = texture.Surface().ColorTextureName(), size = texture.Size(),
       onRead = std::move(onRead)] {
        PixelRows rows = shared.Read(name, size);
        if (onRead && rows.owner) onRead(rows);
        return rows;
      },
      std::move(done), true);
}

uint64_t GlWorker::Run(std::function<void()> work, Action done, bool untilDrawn) {
  return Queue(
      [work = std::move(work)] {
        work();
        return PixelRows();
      },
      [done = std::move(done)](PixelRows) { done(); }, false, untilDrawn, true);
}

void GlWorker::BeginDrawing() {
  if (drawingDepth++ > 0 || !worker) return;
  Shared& shared = *worker->shared_;
  std::unique_lock lock(shared.mutex);
  shared.drawing = true;
  shared.written.wait(lock, [&] { return !shared.writing; });
}

void GlWorker::EndDrawing() {
  if (drawingDepth == 0) Fail("the main thread's drawing ends where it never began");
  if (--drawingDepth > 0 || !worker) return;
  Shared& shared = *worker->shared_;
  bool awaited = false;
  {
    const std::scoped_lock lock(shared.mutex);
    shared.drawing = false;
    awaited = shared.awaitsDrawing;
  }
  // An idle worker is not woken for nothing: twice a frame, it took the main thread off its processor.
  if (awaited) shared.wake.notify_all();
}

void GlWorker::StartHeld() {
  if (!worker) return;
  worker->shared_->drawnFrame = Time::Frame();
  worker->Release();
}

void GlWorker::Release() {
  if (shared_->held.empty()) return;
  {
    const std::scoped_lock lock(shared_->mutex);
    for (std::shared_ptr<Request>& request : shared_->held) shared_->queue.push_back(std::move(request));
  }
  shared_->held.clear();
  shared_->wake.notify_one();
}

bool GlWorker::AwaitFence(void* fence) { return Await(static_cast<GLsync>(fence)); }

uint64_t GlWorker::Queue(std::function<PixelRows()> work, Callback<void(PixelRows)> done, bool afterDrawing,
                         bool untilDrawn, bool apart) {
  auto request = std::make_shared<Request>();
  request->ticket = ++shared_->lastTicket;
  request->work = std::move(work);
  request->done = std::move(done);
  request->apart = apart;
  if (afterDrawing) {
    const Drawing drawing;
    request->fence = static_cast<GLsync>(gl::Fence());
  }
  shared_->pending.push_back(request);
  // Asked for once this frame's drawing is handed over, it is for the frames to come, and need not wait for theirs.
  if (untilDrawn && shared_->drawnFrame != Time::Frame()) {
    shared_->held.push_back(std::move(request));
    return shared_->lastTicket;
  }
  // The worker takes the requests in the order of their tickets.
  Release();
  {
    const std::scoped_lock lock(shared_->mutex);
    shared_->queue.push_back(std::move(request));
  }
  shared_->wake.notify_one();
  return shared_->lastTicket;
}

void GlWorker::Finish(uint64_t ticket) {
  ticket = std::min(ticket, shared_->lastTicket);
  if (!shared_->held.empty() && shared_->held.front()->ticket <= ticket) Release();
  {
    std::unique_lock lock(shared_->mutex);
    // Waiting, the main thread draws nothing: work kept apart from its drawing may run.
    if (shared_->letThrough < ticket) {
      shared_->letThrough = ticket;
      shared_->wake.notify_all();
    }
    shared_->read.wait(lock, [&] { return shared_->lastRead >= ticket; });
  }
  shared_->Complete(ticket);
}

void GlWorker::FinishAll() { Finish(shared_->lastTicket); }

bool GlWorker::IsFinished(uint64_t ticket) const { return shared_->lastFinished >= ticket; }

}  // namespace quorva
