#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/base/signal.h"
#include "platform/reflect/codec.h"
#include "platform/scene/scene_thing.h"

namespace quorva {

/// One authored entry of an `Event`: {"target": "Door", "method": "Open", "argument": true}.
/// The target is a component ("Door:Lock"), or an object, whose components all get the call and which itself
/// knows "SetActive". Without an argument (a flag, number or text), the method gets the event's own.
struct AuthoredCall {
  Ref<SceneThing> target;
  std::string method;
  Json argument;

  /// Does nothing if the target is gone; logs a failure.
  void Run(Arguments eventArguments) const;

  QUORVA_DESCRIBE(AuthoredCall, void, Fields(target, method, argument));
};

/// A signal that can also be a described field, authored as a list of calls. Those run first, and `Clear` spares
/// them. A copy made by instantiation has the authored calls, but not the slots.
template <class... Args>
class Event final : public Signal<Args...> {
 public:
  void Emit(Args... args) const {
    const Signal<Args...> slots = *this;
    const std::array<Value, sizeof...(Args)> values{Value(args)...};
    for (const AuthoredCall& call : std::vector(calls)) call.Run(Arguments(values));
    slots.Emit(args...);
  }

  std::vector<AuthoredCall> calls;
};

template <class... Args>
struct Codec<Event<Args...>> {
  static void Read(Event<Args...>& event, const Json& json, ReadContext& context) {
    ReadValue(event.calls, json, context);
  }
  static Json Write(const Event<Args...>& event) { return Codec<decltype(event.calls)>::Write(event.calls); }
  static void Copy(Event<Args...>& to, const Event<Args...>& from, const RefMap& counterparts) {
    CopyValue(to.calls, from.calls, counterparts);
  }
};

}  // namespace quorva
