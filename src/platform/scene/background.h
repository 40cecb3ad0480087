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
#include "platform/scene/task.h"

namespace quorva {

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

  /// The work's result, or what it threw, once the worker is done: at once if it is, else waited for frame by frame
  /// (in lockstep within the call, so that a seeded run takes it in the same frame each time). The main thread.
  static TaskOf<Result> Take(BackgroundJob job) {
    if (!job) Fail("a background job is taken once, and an empty one never");
    const std::shared_ptr<State> state = std::move(job.state_);
    if (Time::Lockstep()) state->done.wait(false);
    while (!state->done) co_await NextFrame();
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
