#include "platform/scene/background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/base/main_thread.h"
#include "platform/scene/details/scheduler.h"
#include "platform/scene/scene.h"

namespace quorva {
namespace {

class WorkerPool final : public SceneSystem {
 public:
  WorkerPool() {
    for (int i = 0; i < kWorkerCount; ++i) workers_.emplace_back([this] { Work(); });
  }
  ~WorkerPool() override { Shutdown(); }

  void Submit(std::function<void()> work) {
    if (workers_.empty()) return void(Guarded("Background work", work));
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
    changed_.notify_one();
  }

  void Shutdown() override {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    changed_.notify_all();
    workers_.clear();
  }

 private:
  static constexpr int kWorkerCount = 4;

  void Work() {
    while (const std::function<void()> work = Take()) Guarded("Background work", work);
  }

  std::function<void()> Take() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
    if (queue_.empty()) return nullptr;
    std::function<void()> work = std::move(queue_.front());
    queue_.pop_front();
    return work;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> queue_;
  bool closing_ = false;
  std::vector<std::jthread> workers_;
};

}  // namespace

namespace {

/// The waits of `UntilFinished` whose tasks are suspended in them, in the order in which they began.
std::vector<detail::FinishedWorkWait*>& FinishedWorkWaits() {
  static std::vector<detail::FinishedWorkWait*> waits;
  return waits;
}

}  // namespace

void detail::FinishedWorkWait::Offer(TaskLevel& level, bool (*test)(void*), void* state) {
  RequireMainThread("A task's wait");
  fiber_ = level.fiber;
  test_ = test;
  state_ = state;
  FinishedWorkWaits().push_back(this);
}

void detail::FinishedWorkWait::Withdraw() {
  if (!std::exchange(fiber_, nullptr)) return;
  std::erase(FinishedWorkWaits(), this);
}

bool AwaitsFinishedWork() { return !FinishedWorkWaits().empty(); }

void ServeFinishedWork() {
  RequireMainThread("Serving finished work");
  // A task that goes on may start, end or stop others, and with them their waits: the list is looked at afresh after
  // each.
  for (bool resumed = true; resumed;) {
    resumed = false;
    for (detail::FinishedWorkWait* const wait : FinishedWorkWaits()) {
      bool finished = false;
      try {
        finished = wait->test_(wait->state_);
      } catch (...) {
        continue;  // The turn of the tasks tests it again, and stops the task and tells the failure.
      }
      if (!finished) continue;
      detail::Fiber* const fiber = wait->fiber_;
      wait->Withdraw();
      if (fiber->IsAlive()) fiber->Resume();
      resumed = true;
      break;
    }
  }
}

void RunInBackground(std::function<void()> work) {
  if (work) Scene::Current().System<WorkerPool>().Submit(std::move(work));
}

}  // namespace quorva
