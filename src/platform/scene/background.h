#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>
#include <variant>

#include "platform/base/clock.h"
#include "platform/scene/task.h"

namespace quorva {

/// Runs `work` on a worker thread, where it may touch no scene thing and no asset; a failure is logged.
/// When the scene goes, it waits for all such work.
void RunInBackground(std::function<void()> work);

/// Runs `work` likewise, and resumes the awaiting task on the main thread with its result or its exception.
/// The work goes on if that task is stopped, so it must own what it uses:
///
///     auto read = [path] { return ReadFile(path); };
///     const Bytes bytes = co_await InBackground(read);
template <class Work, class Result = std::invoke_result_t<Work&>>
TaskOf<Result> InBackground(Work work) {
  struct Job {
    explicit Job(Work given) : work(std::move(given)) {}

    void Run() {
      try {
        if constexpr (std::is_void_v<Result>) {
          work();
        } else {
          result.emplace(work());
        }
      } catch (...) {
        error = std::current_exception();
      }
      done = true;
      done.notify_all();
    }

    Work work;
    std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> result;
    std::exception_ptr error;
    std::atomic<bool> done = false;
  };

  const auto job = std::make_shared<Job>(std::move(work));
  RunInBackground([job] { job->Run(); });
  co_await NextFrame();
  if (Time::Lockstep()) job->done.wait(false);
  while (!job->done) co_await NextFrame();
  if (job->error) std::rethrow_exception(job->error);
  if constexpr (!std::is_void_v<Result>) co_return *std::move(job->result);
}

}  // namespace quorva
