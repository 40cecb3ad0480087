#include "platform/base/main_thread.h"

#include <mutex>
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

void PostToMainThread(std::function<void()> work) {
  const std::lock_guard lock(mutex);
  posted.push_back(std::move(work));
}

void RunPostedWork() {
  for (const auto& work : TakePosted()) Guarded("Posted work", work);
}

void DiscardPostedWork() { TakePosted(); }

}  // namespace quorva
