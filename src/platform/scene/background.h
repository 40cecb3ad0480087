#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/base/clock.h"
#include "platform/base/main_thread.h"
#include "platform/scene/task.h"

namespace quorva {

/// Whether a task waits with `UntilFinished`. The main thread.
bool AwaitsFinishedWork();

/// For the frame loop, between frames: goes on with each task that waits with `UntilFinished` for work that has now
/// finished, as its turn of the tasks would. The main thread, outside a frame.
void ServeFinishedWork();

namespace detail {

/// What `UntilFinished` leaves for the frame loop while its task waits: the task and the test that lets it on.
class FinishedWorkWait {
 public:
  FinishedWorkWait() = default;
  FinishedWorkWait(const FinishedWorkWait&) = delete;
  FinishedWorkWait& operator=(const FinishedWorkWait&) = delete;

 protected:
  ~FinishedWorkWait() { Withdraw(); }
  /// While the task is suspended here, `ServeFinishedWork` may resume it.
  void Offer(TaskLevel& level, bool (*test)(void*), void* state);
  void Withdraw();

 private:
  friend void quorva::ServeFinishedWork();

  Fiber* fiber_ = nullptr;
  bool (*test_)(void*) = nullptr;
  void* state_ = nullptr;
};

}  // namespace detail

/// Until `test` holds, for work that runs on a thread of its own, such as a call to a service: tested once a frame as
/// `Until` is, and also between frames, when the frame loop serves finished work, so that a result that comes while
/// the player waits for its next frame is taken then rather than at that frame's turn of the tasks. The work calls
/// `WakeMainThread` as it ends, so that the waiting loop looks then. The task goes on in the turn of the tasks or
/// between frames, never in the middle of a frame's other phases. Capture by reference.
template <class Condition>
struct UntilFinished : detail::FinishedWorkWait {
  explicit UntilFinished(Condition test) : condition(std::move(test)) {}

  bool await_ready() { return static_cast<bool>(condition()); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) {
    const auto test = [](void* self) { return static_cast<UntilFinished*>(self)->await_ready(); };
    handle.promise().Suspend({detail::Wake::Condition, 0, test, this});
    Offer(handle.promise(), test, this);
  }
  void await_resume() { Withdraw(); }

  Condition condition;
};

/// Runs `work` on a worker thread, where it may touch no scene thing and no asset; a failure is logged.
/// When the scene goes, it waits for all such work.
void RunInBackground(std::function<void()> work);

template <class Result>
class BackgroundJob;

template <class Work>
BackgroundJob<std::invoke_result_t<Work&>> StartInBackground(Work work);

/// Work started on a worker now, for the main thread to take later, so that work whose results are wanted one after
/// another runs together (`StartInBackground`). The work owns what it uses: let go of untaken, the job and its result
/// go once the worker is done with them. A handle moves; taking it empties it.
template <class Result>
class BackgroundJob final {
 public:
  BackgroundJob() = default;
  BackgroundJob(BackgroundJob&&) noexcept = default;
  BackgroundJob& operator=(BackgroundJob&&) noexcept = default;

  explicit operator bool() const { return state_ != nullptr; }

  /// Whether the worker is done, so that taking the job would not wait.
  bool IsDone() const { return state_ && state_->done; }

  /// The work's result, or what it threw, once the worker is done: at once if it is, else waited for as
  /// `UntilFinished` waits, in the turn of the tasks or between frames, where the worker's end wakes the waiting loop
  /// (in lockstep within the call, so that a seeded run takes it in the same frame each time). The main thread.
  static TaskOf<Result> Take(BackgroundJob job) {
    if (!job) Fail("a background job is taken once, and an empty one never");
    const std::shared_ptr<State> state = std::move(job.state_);
    if (Time::Lockstep()) state->done.wait(false);
    co_await UntilFinished([&] { return state->done.load(); });
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<Result>) co_return *std::move(state->result);
  }

 private:
  template <class Work>
  friend BackgroundJob<std::invoke_result_t<Work&>> StartInBackground(Work work);

  /// Written by the worker until `done`, then read by the main thread.
  struct State {
    std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> result;
    std::exception_ptr error;
    std::atomic<bool> done = false;
  };

  explicit BackgroundJob(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

/// Starts `work` on a worker thread now, where it may touch no scene thing and no asset.
///
///     BackgroundJob<Bytes> reading = StartInBackground([path] { return ReadFile(path); });
///     ...
///     const Bytes bytes = co_await BackgroundJob<Bytes>::Take(std::move(reading));
template <class Work>
BackgroundJob<std::invoke_result_t<Work&>> StartInBackground(Work work) {
  using Result = std::invoke_result_t<Work&>;
  // The work is kept with its result, for as long as the worker or a handle holds them.
  struct Running final : BackgroundJob<Result>::State {
    explicit Running(Work given) : work(std::move(given)) {}
    Work work;
  };
  const auto running = std::make_shared<Running>(std::move(work));
  RunInBackground([running] {
    try {
      if constexpr (std::is_void_v<Result>) {
        running->work();
        running->result.emplace();
      } else {
        running->result.emplace(running->work());
      }
    } catch (...) {
      running->error = std::current_exception();
    }
    running->done = true;
    running->done.notify_all();
    WakeMainThread();
  });
  return BackgroundJob<Result>(running);
}

/// Runs `work` likewise, and resumes the awaiting task on the main thread with its result or its exception, in the
/// next frame at the earliest. The work goes on if that task is stopped, so it must own what it uses:
///
///     auto read = [path] { return ReadFile(path); };
///     const Bytes bytes = co_await InBackground(read);
template <class Work, class Result = std::invoke_result_t<Work&>>
TaskOf<Result> InBackground(Work work) {
  BackgroundJob<Result> job = StartInBackground(std::move(work));
  co_await NextFrame();
  co_return co_await BackgroundJob<Result>::Take(std::move(job));
}

}  // namespace quorva
