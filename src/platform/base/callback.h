#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/base/object.h"

namespace quorva {

template <class Signature>
class Callback;

/// A function that may be bound to an `Object`, and then does nothing once that object is gone.
/// Calling an empty or orphaned callback is harmless and returns the default result.
///
///     Callback<void(int)> a(this, &Pet::Feed);           // equal to any other of this object and method
///     Callback<void(int)> b(this, [this](int n) {...});  // the safe way to capture `this`
///     Callback<void(int)> c = [](int n) {...};           // bound to nothing
template <class Result, class... Args>
class Callback<Result(Args...)> final {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
  requires(!std::is_same_v<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
      Callback(Function function)
      : function_(std::move(function)) {}

  template <class Function>
  requires(!std::is_member_function_pointer_v<Function> && std::is_invocable_r_v<Result, Function&, Args...>)
      Callback(Ref<Object> owner, Function function)
      : function_(std::move(function)), owner_(owner), bound_(true) {}

  /// A method without parameters ignores the arguments.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
      : function_([owner, method]([[maybe_unused]] Args... args) -> Result {
          if constexpr (std::is_invocable_v<Method, Owner*>) {
            return static_cast<Result>((owner->*method)());
          } else {
            return static_cast<Result>((owner->*method)(std::forward<Args>(args)...));
          }
        }),
        owner_(Ref<Owner>(owner)),
        method_(std::bit_cast<MethodId>(method)),
        bound_(true) {}

  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(Ref<Owner> owner, Method method)
      : Callback(owner.Get(), method) {}

  explicit operator bool() const { return function_ && (!bound_ || owner_); }

  Result operator()(Args... args) const {
    if (*this) return function_(std::forward<Args>(args)...);
    if constexpr (!std::is_void_v<Result>) return std::remove_cvref_t<Result>();
  }

  Ref<Object> Owner() const { return owner_; }

  /// True for the same method of the same object. A lambda equals nothing.
  bool operator==(const Callback& other) const {
    return method_ != MethodId() && method_ == other.method_ && owner_ == other.owner_;
  }

 private:
  using MethodId = std::array<std::uintptr_t, 2>;

  std::function<Result(Args...)> function_;
  Ref<Object> owner_;
  MethodId method_{};
  bool bound_ = false;
};

using Action = Callback<void()>;

}  // namespace quorva
