/*
 * Queues work from other threads for the main thread, and lets the frame loop sleep until a
 * deadline or a wake. The queue and the wake flag have a mutex each, and posting does not itself
 * wake the loop.
 */
#include "platform/base/main_thread.h"

#include <pthread.h>
#include <sched.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/error.h"

namespace quorva {
namespace {

constinit std::mutex mutex;
constinit std::vector<std::function<void()>> posted;

std::mutex wakeMutex;
std::condition_variable wakeSignal;
bool woken = false;

std::vector<std::function<void()>> TakePosted() {
  // Held only for the swap, so that work can post more as it runs without deadlock; what it posts
  // waits for the next call.
  const std::lock_guard lock(mutex);
  return std::exchange(posted, {});
}

}  // namespace

bool IsMainThread() {
  static const std::thread::id mainThread = std::this_thread::get_id();
  return std::this_thread::get_id() == mainThread;
}

void RunAsBatchWork() {
  const sched_param batch{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
}

void detail::StopOffMainThread(const char* what) {
  std::fprintf(stderr, "%s on a thread other than the main thread\n", what);
  std::abort();
}

void PostToMainThread(std::function<void()> work) {
  const std::lock_guard lock(mutex);
  posted.push_back(std::move(work));
}

void RunPostedWork() {
  for (const auto& work : TakePosted()) Guarded("Posted work", work);
}

void DiscardPostedWork() { TakePosted(); }

void WakeMainThread() {
  {
    const std::lock_guard lock(wakeMutex);
    woken = true;
  }
  wakeSignal.notify_one();
}

bool WaitForWake(std::chrono::steady_clock::time_point until) {
  std::unique_lock lock(wakeMutex);
  // The flag keeps a wake that came before the wait and filters out spurious ones; it is cleared
  // on return, so several wakes count as one.
  wakeSignal.wait_until(lock, until, [] { return woken; });
  return std::exchange(woken, false);
}

}  // namespace quorva
