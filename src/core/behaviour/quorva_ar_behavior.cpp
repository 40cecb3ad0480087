#include "core/behaviour/quorva_ar_behavior.h"

namespace quorva::core {

void QuorvaARBehavior::OnEnable() {
  SubscriptionBaseEventMessage(msgCustomer_.emplace(BehaviorType().name, importance()));
}

}  // namespace quorva::core
