#include "platform/scene/event.h"

#include "platform/scene/component.h"

namespace quorva {
namespace {

Value ToValue(const Json& constant) {
  if (constant.IsBool()) return constant.AsBool();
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

}  // namespace

void AuthoredCall::Run(Arguments eventArguments) const {
  if (!target) return;
  Guarded(method, [&] {
    const Value constant = argument.IsNull() ? Value() : ToValue(argument);
    const Arguments arguments = argument.IsNull() ? eventArguments : Arguments(std::span(&constant, 1));
    if (!Call(target, method, arguments)) Fail("\"{}\" has no such method for these arguments", target->Name());
  });
}

}  // namespace quorva
