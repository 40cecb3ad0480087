#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace quorva {

/// A failure that ends the callback, task step or bus handler in which it arose, and nothing more.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowError(fmt::string_view format, fmt::format_args args);

/// Throws an `Error` with the formatted text.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  ThrowError(format, fmt::make_format_args(args...));
}

/// The text of the exception being handled. Call it only inside a `catch`.
std::string CurrentErrorText();

/// Logs the exception being handled as a failure of `what`.
void LogCurrentError(std::string_view what);

/// Runs `action`; if it throws, logs that as a failure of `what` and returns false.
template <class Action>
bool Guarded(std::string_view what, Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (...) {
    LogCurrentError(what);
    return false;
  }
}

/// A type's name without its namespaces.
std::string SimpleName(const std::type_info& type);

/// Throws the error for using an empty handle; `pointerType` is `typeid(T*)`, which needs no complete `T`.
[[noreturn]] void FailAbsent(const std::type_info& pointerType);

/// Runs an action when the scope ends, as it also does when a task is stopped.
template <class Action>
class [[nodiscard]] ScopeExit final {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { Guarded("A clean-up", action_); }

 private:
  Action action_;
};

}  // namespace quorva
