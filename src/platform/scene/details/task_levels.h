#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/object.h"

/// The machinery under `TaskOf`: its coroutine levels and how they wait. Nothing outside the scene names these.
namespace quorva {

namespace detail {

class Fiber;

/// When a suspended task wants to go on.
struct Wake {
  enum Kind { AtOnce, NextFrame, ScaledTime, RealTime, EndOfFrame, Condition };

  Kind kind = AtOnce;
  double time = 0;
  bool (*test)(void* state) = nullptr;
  void* state = nullptr;
};

/// One level of a running task. Levels never resume each other: they tell the fiber which one is next.
struct TaskLevel {
  struct Finish : std::suspend_always {
    void await_suspend(std::coroutine_handle<>) const noexcept { level.Return(); }
    TaskLevel& level;
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  Finish final_suspend() noexcept { return {{}, *this}; }
  void unhandled_exception() { error = std::current_exception(); }

  void Suspend(Wake wake);
  void Call(TaskLevel& callee);
  void Return();

  std::coroutine_handle<> handle;
  Fiber* fiber = nullptr;
  TaskLevel* caller = nullptr;
  std::optional<Ref<Object>> subject;  ///< The object of which this level is a method.
  std::exception_ptr error;
};

template <class T>
struct TaskResult : TaskLevel {
  void return_value(T result) { value = std::move(result); }
  T Take() { return *std::move(value); }
  std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskLevel {
  void return_void() {}
  void Take() {}
};

template <class Parameter>
constexpr bool kBindsTemporary = std::is_same_v<Parameter, const std::string&> ||
                                 std::is_same_v<Parameter, std::string_view> || std::is_rvalue_reference_v<Parameter>;

struct Wait : std::suspend_always {
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) const {
    handle.promise().Suspend(wake);
  }
  Wake wake;
};

[[noreturn]] void FailAbandoned();

}  // namespace detail

}  // namespace quorva
