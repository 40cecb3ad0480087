#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/base/signal.h"
#include "platform/reflect/codec.h"
#include "platform/scene/scene_thing.h"

namespace quorva {

/// An asset of any kind that an authored call passes: a template, a sound, a material... Authored as its path.
struct AuthoredAsset {
  Value asset;  ///< Null, or the asset's handle.
};

template <>
struct Codec<AuthoredAsset> {
  static void Read(AuthoredAsset& constant, const Json& json, ReadContext& context) {
    constant.asset = context.FindAnyAsset(json);
  }
  static Json Write(const AuthoredAsset&) { return nullptr; }
  static void Copy(AuthoredAsset& to, const AuthoredAsset& from, const RefMap&) { to = from; }
};

/// One authored entry of an `Event`: {"target": "Door", "method": "Open", "argument": true}.
/// The target is a component ("Door:Lock"), or an object, whose components all get the call and which itself
/// knows "SetActive". The constant is at most one of: an `argument` (a flag, number or text), a `color`, a `vector`
/// (three numbers), an `object` (a scene object "Ears", or a component such as "Ears:Transform") or an `asset`
/// (a path); its type chooses the method's overload. Without one, the method gets the event's own arguments.
struct AuthoredCall {
  Ref<SceneThing> target;
  std::string method;
  Json argument;
  std::optional<Color> color;
  std::optional<Vec3> vector;
  Ref<SceneThing> object;  ///< Passed as an empty reference once it is gone.
  AuthoredAsset asset;

  /// Does nothing if the target is gone; logs a failure.
  void Run(Arguments eventArguments) const;

  QUORVA_DESCRIBE(AuthoredCall, void, Fields(target, method, argument, color, vector, object, asset));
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

QUORVA_DESCRIPTION_ELSEWHERE(quorva::AuthoredCall);
