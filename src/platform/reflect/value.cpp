/*
 * Builds the message for a failed cast, naming a handle by its target's actual class where it has
 * a target, and text as "string".
 */
#include "platform/reflect/value.h"

namespace quorva {

void Value::FailCast(const std::type_info& wanted) const {
  const auto nameOf = [](const std::type_info& type) {
    return type == typeid(std::string) ? "string" : SimpleName(type);
  };
  const Ref<Object>* const ref = Peek<Ref<Object>>();
  const Object* const object = ref ? ref->Get() : nullptr;
  Fail("cannot cast {} to {}", IsNull() ? "null" : nameOf(object ? typeid(*object) : kind_->type), nameOf(wanted));
}

}  // namespace quorva
