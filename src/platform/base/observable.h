#pragma once

#include <utility>

#include "platform/base/signal.h"

namespace quorva {

/// A value that tells each subscriber what it holds at once, when it subscribes, and again on every change to a
/// different value. A subscriber drops out when its object dies.
template <class T>
class Observable final {
 public:
  using Slot = typename Signal<const T&>::Slot;

  explicit Observable(T value = T()) : value_(std::move(value)) {}

  const T& Value() const { return value_; }

  /// Setting what it already holds tells nobody.
  void SetValue(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    const T now = value_;  // A subscriber may set it again.
    changed_.Emit(now);
  }

  /// A subscriber that throws is logged, as on every change.
  void Subscribe(Slot slot) {
    changed_.Connect(slot);
    const T now = value_;
    Guarded("A callback", [&] { slot(now); });
  }
  template <class Owner, class Function>
  void Subscribe(Owner owner, Function function) {
    Subscribe(Slot(owner, std::move(function)));
  }

  void Unsubscribe(const Slot& slot) { changed_.Disconnect(slot); }

 private:
  T value_;
  Signal<const T&> changed_;
};

}  // namespace quorva
