#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/base/callback.h"
#include "platform/media/image.h"

namespace quorva {

class RenderTexture;

/// A thread with a GL context of its own in the main context's share group, which takes copies that a software
/// renderer would make on the main thread: reading a drawn picture back into memory.
///
/// The main thread hands over a texture and a fence behind the drawing that it has handed to the renderer; the worker
/// waits on the fence, copies the pixels into memory of its own, and the completion runs on the main thread at the
/// start of a frame, in the order of the requests. The texture belongs to the caller, who must neither draw on it nor
/// destroy it before its completion has run (`Finish` runs it at once). Main thread only.
///
/// There is one worker for the current context. It is made on first use and ends when that context ends, after the
/// work queued so far; where the driver shares no context there is none, and callers do the work themselves.
class GlWorker final {
 public:
  /// The current context's worker. Null where no context can be shared with the main one.
  static GlWorker* Get();
  /// The worker if one has been made for the current context, without making one: for work that the main thread would
  /// rather do itself than pay for a shared context.
  static GlWorker* Running();
  /// Ends the worker after the work queued so far, and runs their completions. The next `Get` starts another, and tries
  /// again to share a context where the driver refused.
  static void Stop();

  /// For tests: whether the driver is taken to share no context, from the next worker on.
  static void RefuseSharedContexts(bool refuse);

  ~GlWorker();
  GlWorker(const GlWorker&) = delete;
  GlWorker& operator=(const GlWorker&) = delete;

  /// Reads the colour of `texture` (bytes of four channels) as the drawing handed over so far leaves it, from the
  /// bottom row up, into memory that `done` takes over. Empty rows when the worker could not read. Gives the ticket.
  /// `onRead`, where given, has the rows on the worker's thread as soon as they are read, and may take them; it is
  /// not called when the worker could not read.
  uint64_t ReadRows(RenderTexture& texture, Callback<void(PixelRows)> done,
                    std::function<void(PixelRows&)> onRead = {});
  /// Runs `work` on the worker, with its context current, after the requests before it; `done` runs on the main thread
  /// as a read's completion does. Gives the ticket.
  ///
  /// `untilDrawn` holds the work back until the frame's drawing has been handed to the renderer (`StartHeld`), or
  /// until a request after it, or a `Finish` that covers it, needs it: a software renderer writes a texture on the
  /// worker under the lock of the textures of the whole share group, for which every draw of the main thread would
  /// wait meanwhile. Work asked for after that, at the frame's end or between frames, starts at once.
  ///
  /// Such work never runs while the main thread draws (`BeginDrawing`), unless the main thread waits for it: the
  /// software renderer can fail when a texture is written on one context while another hands it draws.
  uint64_t Run(std::function<void()> work, Action done, bool untilDrawn = false);
  /// Bracket whatever the main thread hands to the renderer: the first waits for the work of `Run` that is on its way,
  /// and holds back the rest until the second. They nest, and only the outermost pair counts; the render system
  /// brackets its drawing of a frame with them, and every `View` holds a `Drawing` while it lives, so a camera drawn
  /// in the midst of a frame's logic, for a photo, is kept apart from the worker too.
  static void BeginDrawing();
  static void EndDrawing();
  /// Holds the main thread's drawing open while it lives.
  class Drawing final {
   public:
    Drawing() { BeginDrawing(); }
    ~Drawing() { EndDrawing(); }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
  };
  /// Hands the work held back to the worker. The render system calls it once it has drawn a frame, or has drawn none;
  /// it does nothing while there is no worker.
  static void StartHeld();
  /// Waits for a fence (a `GLsync`) that was flushed where it was made: on the worker for the main thread's, or on the
  /// main thread for the worker's. False when the driver fails.
  static bool AwaitFence(void* fence);
  /// Waits until the request of `ticket` and those before it are done, and runs their completions now.
  void Finish(uint64_t ticket);
  /// The same for every request so far.
  void FinishAll();
  /// Whether the completion of `ticket` has run.
  bool IsFinished(uint64_t ticket) const;

 private:
  struct Shared;
  GlWorker() = default;
  /// `afterDrawing` has the worker wait first for the drawing handed over so far; `untilDrawn` and `apart` are `Run`'s.
  uint64_t Queue(std::function<PixelRows()> work, Callback<void(PixelRows)> done, bool afterDrawing,
                 bool untilDrawn = false, bool apart = false);
  /// Hands the work held back to the worker, ahead of anything asked after it.
  void Release();

  std::shared_ptr<Shared> shared_;
};

}  // namespace quorva
