/*
 * Runs a call that was authored as data, with its method looked up by name at run time. `Run`
 * first chooses between the call's constant and the event's own arguments, then hands them to a
 * component or an object. Both steps lie inside `Guarded`, and so does the failure for a method
 * that nothing took.
 */
#include "platform/scene/event.h"

#include "platform/reflect/type_builder.h"
#include "platform/scene/component.h"

namespace quorva {
namespace {

Value ToValue(const Json& constant) {
  if (constant.IsNull()) return {};
  if (constant.IsBool()) return constant.AsBool();
  // An integer too big for `int` goes on as a float instead: 3000000000 falls through to the next
  // branch.
  if (constant.IsInteger() && std::in_range<int>(constant.AsInteger())) return static_cast<int>(constant.AsInteger());
  if (constant.IsNumber()) return constant.AsFloat();
  return constant.AsString();
}

bool Call(Ref<SceneThing> target, const std::string& method, Arguments arguments) {
  if (const Ref<Component> component = target.As<Component>()) return component->Reflect().Call(method, arguments);
  if (method != "SetActive") return target->Owner()->SendMessage(method, arguments);
  target->Owner()->SetActive(arguments[0].As<bool>());
  return true;
}

/// The one constant of a call, if it has one.
std::optional<Value> Constant(const AuthoredCall& call) {
  if (call.color) return Value(*call.color);
  if (call.vector) return Value(*call.vector);
  if (call.object.Id() != ObjectId()) return Value(call.object);
  if (!call.asset.asset.IsNull()) return call.asset.asset;
  if (!call.argument.IsNull()) return ToValue(call.argument);
  return std::nullopt;
}

}  // namespace

void AuthoredCall::Run(Arguments eventArguments) const {
  if (!target) return;
  Guarded(method, [&] {
    const std::optional<Value> constant = Constant(*this);
    // The span points into `constant`, which must outlive the call.
    const Arguments arguments = constant ? Arguments(std::span(&*constant, 1)) : eventArguments;
    if (!Call(target, method, arguments)) Fail("\"{}\" has no such method for these arguments", target->Name());
  });
}

}  // namespace quorva

QUORVA_DESCRIPTION_HERE(quorva::AuthoredCall);
