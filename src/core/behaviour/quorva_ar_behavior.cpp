/*
 * Puts a behaviour on the bus when enabled; the customer must exist before the virtual
 * subscription call.
 */
#include "core/behaviour/quorva_ar_behavior.h"

#include "platform/reflect/type_builder.h"

namespace quorva::core {

void QuorvaARBehavior::OnEnable() {
  SubscriptionBaseEventMessage(msgCustomer_.emplace(BehaviorType().name, importance()));
}

}  // namespace quorva::core

QUORVA_DESCRIPTION_HERE(quorva::core::QuorvaARBehavior);
