#include "platform/base/main_thread.h"

#include <pthread.h>
#include <sched.h>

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

std::vector<std::function<void()>> TakePosted() {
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

}  // namespace quorva
