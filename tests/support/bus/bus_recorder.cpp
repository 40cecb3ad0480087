/*
 * Puts the bus into a scene for tests and keeps what one customer hears. Each subscribed event
 * appends its address and arguments to a single list in order of arrival, and the queries search
 * that list.
 */
#include "tests/support/bus/bus_recorder.h"

#include "core/register_types.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"

namespace quorva::test {

Ref<SceneObject> StartBus() {
  core::RegisterTypes();
  return Instantiate(Resources::Require<Template>("core/bus"));
}

BusRecorder::BusRecorder(std::initializer_list<core::EventAddress> events, int importance)
    : customer_("BusRecorder", importance) {
  for (const core::EventAddress& event : events) {
    // The handler holds `this`, so the recorder must stay at its address while it is subscribed.
    customer_.Subscription_EventMessage(event, [this, event](Arguments args) {
      messages.push_back({event, std::vector<Value>(args.begin(), args.end())});
    });
  }
}

int BusRecorder::Count(const core::EventAddress& event) const {
  return static_cast<int>(std::ranges::count(messages, event, &Message::address));
}

Arguments BusRecorder::Last(const core::EventAddress& event) const {
  // Searches from the back, so the latest of several equal events is found.
  const auto found = std::ranges::find(messages.rbegin(), messages.rend(), event, &Message::address);
  if (found == messages.rend()) Fail("{} was not heard", core::MessageCustomer::GetEventKey(event));
  return Arguments(found->args);
}

std::vector<std::string_view> BusRecorder::Keys() const {
  std::vector<std::string_view> keys;
  for (const Message& message : messages) keys.push_back(message.address.eventKey.Text());
  return keys;
}

}  // namespace quorva::test
