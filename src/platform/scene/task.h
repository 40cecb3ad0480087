#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/base/object.h"
#include "platform/scene/details/task_levels.h"

namespace quorva {

template <class T>
class TaskOf;

/// Work spread over frames. It does nothing until it is started (`Behaviour::StartTask`) or awaited by another
/// task, which then gets its result or its exception.
///
///     Task Door::Open(float delay) {
///       co_await Seconds(delay);
///       co_await Until([&] { return unlocked; });
///       const int knocks = co_await CountKnocks();  // a TaskOf<int>
///     }
///
/// Parameters are taken by value, and a task is never a capturing lambda: both would dangle at the first wait.
/// A task that is a method of an `Object` never resumes after that object's death, whoever runs it: it is stopped,
/// and a task that awaits it gets an exception.
///
/// g++ 12 destroys a lambda or an aggregate twice if it is written inside a `co_await` expression and owns
/// anything, such as a captured string. Give such a thing a name on the line before.
using Task = TaskOf<void>;

template <class T>
class [[nodiscard]] TaskOf final {
 public:
  struct promise_type : detail::TaskResult<T> {
    promise_type() = default;

    template <class First, class... Rest>
    explicit promise_type([[maybe_unused]] First& first, Rest&...) {
      using Subject = std::remove_cvref_t<First>;
      if constexpr (std::is_base_of_v<Object, Subject>) this->subject = const_cast<Subject*>(&first);
    }

    TaskOf get_return_object() {
      this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      return TaskOf(this);
    }
  };

  TaskOf() = default;
  TaskOf(TaskOf&& other) noexcept : promise_(std::exchange(other.promise_, nullptr)) {}
  TaskOf& operator=(TaskOf other) noexcept {
    std::swap(promise_, other.promise_);
    return *this;
  }
  ~TaskOf() {
    if (promise_) promise_->handle.destroy();
  }

  explicit operator bool() const { return promise_ != nullptr; }

  auto operator co_await() const {
    if (!promise_ || promise_->fiber) Fail("a task can be awaited once, and an empty one never");
    return Awaiter{promise_};
  }

 private:
  friend class detail::Fiber;

  struct Awaiter {
    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) const {
      caller.promise().Call(*callee);
    }
    T await_resume() const {
      if (callee->error) std::rethrow_exception(callee->error);
      if (!callee->handle.done()) detail::FailAbandoned();
      return callee->Take();
    }
    promise_type* callee;
  };

  explicit TaskOf(promise_type* promise) : promise_(promise) {}

  promise_type* promise_ = nullptr;
};

/// Until the task phase of the next frame.
inline detail::Wait NextFrame() { return {{}, {detail::Wake::NextFrame}}; }

/// In scaled time, and in real time. Both wait at least for the next frame.
detail::Wait Seconds(float seconds);
detail::Wait RealSeconds(float seconds);

/// Until this frame has been drawn; asked for after that, until the next one has.
inline detail::Wait EndOfFrame() { return {{}, {detail::Wake::EndOfFrame}}; }

/// Not at all if the condition holds; otherwise it is tested once a frame. Capture by reference.
template <class Condition>
struct Until {
  explicit Until(Condition test) : condition(std::move(test)) {}

  bool await_ready() { return static_cast<bool>(condition()); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) {
    const auto test = [](void* self) { return static_cast<Until*>(self)->await_ready(); };
    handle.promise().Suspend({detail::Wake::Condition, 0, test, this});
  }
  void await_resume() const {}

  Condition condition;
};

/// A started task. Dropping the handle leaves the task running; awaiting it waits until it is no longer.
class TaskHandle final {
 public:
  TaskHandle() = default;
  explicit TaskHandle(Ref<detail::Fiber> fiber) : fiber_(fiber) {}

  bool IsRunning() const { return static_cast<bool>(fiber_); }

  /// Runs the task's destructors now; if it is stopping itself, at its next wait. Harmless if it is not running.
  void Stop() const;

  auto operator co_await() const {
    return Until([fiber = fiber_] { return !fiber; });
  }

 private:
  Ref<detail::Fiber> fiber_;
};

/// Starts a task that belongs to no component: it runs until it ends, is stopped, or the scene goes.
TaskHandle StartOwnerlessTask(Task task);

}  // namespace quorva

template <class T, class... Parameters>
struct std::coroutine_traits<quorva::TaskOf<T>, Parameters...> {
  static_assert(!(quorva::detail::kBindsTemporary<Parameters> || ...), "a task takes its parameters by value");
  using promise_type = typename quorva::TaskOf<T>::promise_type;
};
