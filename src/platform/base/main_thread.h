#pragma once

#include <chrono>
#include <functional>

namespace quorva {

namespace detail {
[[noreturn]] void StopOffMainThread(const char* what);
}  // namespace detail

/// Whether this runs on the main thread: the one that first made a scene object, or first used another facility that
/// keeps to one thread.
bool IsMainThread();

/// For what no other thread may do: ends the process with "WHAT on a thread other than the main thread" unless this
/// runs on the main thread, since there is no safe way on. Builds with assertions check it; optimised builds pay
/// nothing.
inline void RequireMainThread([[maybe_unused]] const char* what) {
#ifndef NDEBUG
  if (!IsMainThread()) detail::StopOffMainThread(what);
#endif
}

/// For a worker that the main thread wakes in the middle of its frame (a decoder as it takes a picture, the GL worker
/// as it hands back the context), on the calling thread and the threads it starts after, which take its policy: as
/// batch work, a woken worker does not take the main thread's processor from it there, but waits for it to sleep or for
/// the scheduler's tick, and keeps its share of the processors.
void RunAsBatchWork();

/// Runs `work` on the main thread at the start of the next frame, in the order of posting. Safe on any thread.
void PostToMainThread(std::function<void()> work);

/// For the frame loop: runs what was posted before this call.
void RunPostedWork();

/// For the frame loop, at its end: drops what was posted and has not run.
void DiscardPostedWork();

/// Tells the frame loop, if it waits between frames (`WaitForWake`), that work it may be waiting for has ended, so
/// that it looks at once. Safe on any thread.
void WakeMainThread();

/// For the frame loop, between frames: waits until `WakeMainThread` is called or `until` comes, and tells whether it
/// was woken. A wake that came since the last wait ends this one at once.
bool WaitForWake(std::chrono::steady_clock::time_point until);

}  // namespace quorva
