#pragma once

#include <initializer_list>
#include <vector>

#include "core/bus/message_customer.h"

namespace quorva::test {

/// Registers the core's classes and puts the product's bus into the running scene.
Ref<SceneObject> StartBus();

/// A customer that writes down the messages it hears.
class BusRecorder final {
 public:
  struct Message {
    core::EventAddress address;
    std::vector<Value> args;
  };

  explicit BusRecorder(std::initializer_list<core::EventAddress> events, int importance = 0);

  int Count(const core::EventAddress& event) const;

  /// The arguments of the latest such message; throws if there was none.
  Arguments Last(const core::EventAddress& event) const;

  /// The event keys, in the order heard.
  std::vector<std::string_view> Keys() const;

  std::vector<Message> messages;

 private:
  core::MessageCustomer_Base customer_;
};

}  // namespace quorva::test
