#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/error.h"

namespace quorva {

/// A list of callbacks, run in the order in which they were connected. A slot drops out when its object dies.
/// A slot may change the list or destroy the signal: each emission runs over the list as it was at its start.
template <class... Args>
class Signal {
 public:
  using Slot = Callback<void(Args...)>;

  /// A slot connected twice runs twice.
  void Connect(Slot slot) {
    Edit([&](Slots& slots) { slots.push_back(std::move(slot)); });
  }
  template <class Owner, class Function>
  void Connect(Owner owner, Function function) {
    Connect(Slot(owner, std::move(function)));
  }

  /// Removes the latest connection of that object and method, if there is one.
  void Disconnect(const Slot& slot) {
    Edit([&](Slots& slots) {
      const auto found = std::find(slots.rbegin(), slots.rend(), slot);
      if (found != slots.rend()) slots.erase(std::next(found).base());
    });
  }
  template <class Owner, class Method>
  void Disconnect(Owner owner, Method method) {
    Disconnect(Slot(owner, method));
  }

  /// Removes every slot that is bound to `owner`.
  void DisconnectAll(Ref<Object> owner) {
    Edit([&](Slots& slots) { std::erase_if(slots, [&](const Slot& slot) { return slot.Owner() == owner; }); });
  }

  void Clear() { slots_.reset(); }
  bool IsEmpty() const {
    return !slots_ || std::ranges::none_of(*slots_, [](const Slot& slot) { return bool(slot); });
  }

  /// A slot that throws is logged, and the next one runs.
  void Emit(Args... args) const {
    const std::shared_ptr<const Slots> snapshot = slots_;
    if (!snapshot) return;
    for (const Slot& slot : *snapshot) Guarded("A callback", [&] { slot(args...); });
  }
  /// As `Emit`, but a slot that throws ends the emission, and its failure goes on to the caller.
  void EmitUnguarded(Args... args) const {
    const std::shared_ptr<const Slots> snapshot = slots_;
    if (!snapshot) return;
    for (const Slot& slot : *snapshot) slot(args...);
  }

 private:
  using Slots = std::vector<Slot>;

  template <class Change>
  void Edit(Change change) {
    auto slots = slots_ ? std::make_shared<Slots>(*slots_) : std::make_shared<Slots>();
    change(*slots);
    std::erase_if(*slots, [](const Slot& slot) { return !slot; });
    slots_ = std::move(slots);
  }

  std::shared_ptr<const Slots> slots_;  ///< Copied on every change, so that emitting costs no allocation.
};

}  // namespace quorva
