#pragma once

#include <optional>

#include "core/bus/message_customer.h"
#include "platform/scene/behaviour.h"

namespace quorva::core {

/// A behaviour that is on the bus while it is enabled, under its class's name. Each enabling subscribes afresh.
/// A subclass that overrides `OnEnable` or `OnDisable` calls this one's too.
class QuorvaARBehavior : public Behaviour {
 protected:
  virtual int importance() const { return 0; }
  virtual void SubscriptionBaseEventMessage(MessageCustomer_Base& customer) = 0;

  void OnEnable() override;
  void OnDisable() override { msgCustomer_.reset(); }

  /// False while disabled.
  Ref<MessageCustomer_Base> msgCustomer() { return msgCustomer_ ? &*msgCustomer_ : nullptr; }
  const TypeInfo& BehaviorType() const { return Type(); }

 private:
  std::optional<MessageCustomer_Base> msgCustomer_;

  QUORVA_DESCRIBE(QuorvaARBehavior, Behaviour);
};

}  // namespace quorva::core

QUORVA_DESCRIPTION_ELSEWHERE(quorva::core::QuorvaARBehavior);
