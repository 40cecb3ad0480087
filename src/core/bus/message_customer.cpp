/*
 * Holds one customer's handlers and answerers by address, and keeps its channel memberships in
 * step with them. Subscribing joins the channel before anything is stored, and losing a channel's
 * last event key leaves it. Callables are stored without their type: a null `answerType` means a
 * list of handlers, anything else a single answerer with that result, so it must be checked before
 * a cast.
 */
#include "core/bus/message_customer.h"

#include <algorithm>

namespace quorva::core {

MessageCustomer::MessageCustomer() { MessageBase::EventLog({"Customer", "", "Create New Customer"}); }

void MessageCustomer::Init(std::string_view customerName, int importance) {
  customerName_ = customerName;
  importance_ = importance;
}

void MessageCustomer::Subscription_EventMessage(const EventAddress& address, EventMessageHandler<> handler) {
  // A disposed customer must not join again: the destructor's Dispose would return early and leave
  // it in the channel.
  if (isDispose) return;
  MessageBase::Customer_SubscribesChannel(address.channelName, *this);
  subscribedChannels[address.channelName].push_back(address.eventKey);
  // An equal handler is taken out first, so subscribing it again moves it to the end: A, B and
  // then A gives B, A. This must precede the move of `handler` below.
  Handlers handlers = HandlersExcept(address, handler);
  handlers.push_back(std::move(handler));
  // A delivery already running this event's handlers keeps the old list, so the new handler is
  // first called by a later message.
  subscribedEvents[address] = {std::make_shared<Handlers>(std::move(handlers))};
  Log(MessageBase::EventLog, address, "Event Subscription");
}

void MessageCustomer::SubscribeAnswerer(const EventAddress& address, Subscription answerer) {
  if (isDispose) return;
  // Joining comes first, because the bus refuses an answerer for a channel that does not exist.
  MessageBase::Customer_SubscribesChannel(address.channelName, *this);
  // The entry is made even if the request is then refused, so that Dispose still leaves the
  // channel.
  std::vector<BusName>& keys = subscribedChannels[address.channelName];
  if (!MessageBase::UniqueEventMessage_Subscriptions(*this, address)) return;
  if (!subscribedEvents.TryAdd(address, std::move(answerer))) {
    return Log(MessageBase::EventErrorLog, address, "Unique Event Key is already contain");
  }
  keys.push_back(address.eventKey);
}

void MessageCustomer::Unsubscribe_EventMessage(const EventAddress& address, const EventMessageHandler<>& handler) {
  if (!subscribedEvents.Contains(address)) return;
  if (handler) {
    const auto rest = std::make_shared<Handlers>(HandlersExcept(address, handler));
    subscribedEvents[address] = {rest};
    Log(MessageBase::EventLog, address, "UnsubscribeEventMessage - only One");
    if (!rest->empty()) return;
  }
  subscribedEvents.Remove(address);

  std::vector<BusName>& keys = subscribedChannels.At(address.channelName);
  if (const auto found = std::ranges::find(keys, address.eventKey); found != keys.end()) keys.erase(found);
  if (!keys.empty()) return;
  subscribedChannels.Remove(address.channelName);
  MessageBase::Customer_UnsubscribesChannel(address.channelName, *this);
}

void MessageCustomer::Dispose() {
  if (std::exchange(isDispose, true)) return;
  // The bus reads `subscribedChannels` to learn what to leave, so this comes before the maps are
  // cleared.
  MessageBase::Customer_UnsubscribesAllChannel(*this);
  subscribedEvents.clear();
  subscribedChannels.clear();
  MessageBase::EventLog({"Customer", customerName_.Text(), "Destroy Customer"});
}

std::vector<BusName> MessageCustomer::SubscribedChannelNames() const {
  std::vector<BusName> names;
  for (const auto& [name, keys] : subscribedChannels) names.push_back(name);
  return names;
}

std::string MessageCustomer::GetEventKey(const EventAddress& address) {
  return fmt::format("{}/{}", address.channelName.Text(), address.eventKey.Text());
}

bool MessageCustomer::SubscribedEventInvoke(const EventAddress& address, Arguments args) const {
  const Subscription* const subscription = subscribedEvents.Find(address);
  if (!subscription) return false;
  // An ordinary message does not run a request's answerer, though the event counts as held.
  if (subscription->answerType) return true;
  // Keeps the list alive while it runs. A handler may destroy this customer, so no member is used
  // from here on.
  const std::shared_ptr<const void> kept = subscription->callable;
  for (const EventMessageHandler<>& handler : *static_cast<const Handlers*>(kept.get())) handler(args);
  return true;
}

std::shared_ptr<const void> MessageCustomer::FindAnswerer(const EventAddress& address,
                                                          const std::type_info& answerType) const {
  const Subscription* const subscription = subscribedEvents.Find(address);
  // The types must be identical, since the caller casts the pointer by its own type: a request for
  // double does not find an answerer that returns float.
  if (subscription && subscription->answerType && *subscription->answerType == answerType)
    return subscription->callable;
  Log(MessageBase::EventErrorLog, address,
      subscription ? "Subscribed Unique Event not found" : "Unique Event Key is not contain");
  return nullptr;
}

MessageCustomer::Handlers MessageCustomer::HandlersExcept(const EventAddress& address,
                                                          const EventMessageHandler<>& handler) const {
  const Subscription* const subscription = subscribedEvents.Find(address);
  // An answerer is not a list of handlers and must not reach the cast below.
  if (!subscription || subscription->answerType) return {};
  Handlers handlers = *static_cast<const Handlers*>(subscription->callable.get());
  std::erase(handlers, handler);
  return handlers;
}

void MessageCustomer::Log(void (*write)(LogItems), const EventAddress& address, std::string_view action) const {
  write({"Channel", address.channelName.Text(), "Event", address.eventKey.Text(), "Customer", customerName_.Text(),
         action});
}

}  // namespace quorva::core
