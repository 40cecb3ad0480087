#pragma once

#include <functional>

namespace quorva {

/// Runs `work` on the main thread at the start of the next frame, in the order of posting. Safe on any thread.
void PostToMainThread(std::function<void()> work);

/// For the frame loop: runs what was posted before this call.
void RunPostedWork();

/// For the frame loop, at its end: drops what was posted and has not run.
void DiscardPostedWork();

}  // namespace quorva
