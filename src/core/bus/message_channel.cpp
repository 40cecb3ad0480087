/*
 * Keeps a channel's members in order of importance, offers them each event in turn, and records
 * one answerer for each request. Ordinary messages go through the member list, while requests use
 * only the answerer map. A failing handler is logged and reported to the failure callbacks, and
 * delivery then goes on with the next member.
 */
#include "core/bus/message_channel.h"

#include <algorithm>

#include "core/bus/message_customer.h"

namespace quorva::core {
namespace {

void LogAbout(BusName channel, std::string_view action, std::string_view subject) {
  // Tested first, so that the text is joined only when the log is shown.
  if (MessageBase::IsLogShown())
    MessageBase::EventLog({"Channel", channel.Text(), std::string(action).append(subject)});
}

}  // namespace

MessageChannel::MessageChannel(BusName channelName, bool isFixed, EventException onFailure)
    : ChannelName(channelName), IsFixed(isFixed) {
  SetEventException(std::move(onFailure), true);
  MessageBase::EventLog({"Channel", ChannelName.Text(), "Channel Create"});
}

int MessageChannel::Add_MessageCustomer(MessageCustomer& customer) {
  // A member that subscribes again is neither listed twice nor moved.
  if (std::ranges::count(messageCustomers, Ref(&customer)) > 0) return MessageCustomersCount();
  messageCustomers.emplace_back(&customer);
  // Sorting up and reversing, unlike sorting down, turns equals round at every join. Contents are tuned to that order.
  std::ranges::stable_sort(messageCustomers, {}, [](Ref<MessageCustomer> member) { return member->Importance(); });
  // With A and then B of equal importance the order is B, A; when a less important C joins, it
  // becomes A, B, C.
  std::ranges::reverse(messageCustomers);
  LogAbout(ChannelName, "Customer connected to channel - ", customer.CustomerName().Text());
  return MessageCustomersCount();
}

int MessageChannel::Remove_MessageCustomer(MessageCustomer& customer) {
  if (std::erase(messageCustomers, Ref(&customer)) == 0) return MessageCustomersCount();
  // Loops over a copy, since entries are removed from the map on the way.
  for (const auto& [eventKey, answerer] : OrderedMap(subscribedUniqueEvents)) {
    if (answerer != &customer) continue;
    subscribedUniqueEvents.Remove(eventKey);
    LogAbout(ChannelName, "UniqueMessage Unsubscriptions Event:", eventKey.Text());
  }
  LogAbout(ChannelName, "Customer disconnects channel - ", customer.CustomerName().Text());
  return MessageCustomersCount();
}

void MessageChannel::SendEventMessageToCustomer(BusName eventKey, Arguments args) {
  const EventAddress address(ChannelName, eventKey);
  const bool logged = MessageBase::IsLogShown();
  // The index is checked against the current size each round, so the list may grow or shrink
  // during a handler; an emptied list ends the loop.
  for (std::size_t i = 0; i < messageCustomers.size(); ++i) {
    const MessageCustomer& customer = *messageCustomers[i];
    const BusName name = customer.CustomerName();  // A handler may destroy its own customer.
    try {
      if (customer.SubscribedEventInvoke(address, args) && logged) {
        MessageBase::EventLog({"Channel", ChannelName.Text(), "Event", eventKey.Text(), "Customer", name.Text(),
                               "Subscripted Event Invoke"});
      }
    } catch (...) {
      // The exception has skipped this customer's remaining handlers for the event, but not the
      // other members.
      ReportFailure(eventKey, name);
    }
  }
}

void MessageChannel::ReportFailure(BusName eventKey, BusName customerName) {
  MessageBase::EventErrorLog({"Channel", ChannelName.Text(), "Event", eventKey.Text(), "Customer", customerName.Text(),
                              "Event Invoke Error - " + CurrentErrorText()});
  // Runs a copy of the list, because a callback may add to or replace the callbacks.
  for (const EventException& callback : std::vector(eventException)) callback(ChannelName.Text(), eventKey.Text());
}

bool MessageChannel::UniqueEventMessage_Subscriptions(MessageCustomer& customer, BusName eventKey) {
  // The first answerer stays; a second attempt is refused even from the same customer.
  if (!subscribedUniqueEvents.TryAdd(eventKey, &customer)) {
    MessageBase::EventErrorLog(
        {"Channel", ChannelName.Text(), "Event", eventKey.Text(), "Unique Event Key is already Contain"});
    return false;
  }
  MessageBase::EventLog({"Channel", ChannelName.Text(), "Event", eventKey.Text(), "Subscribed Unique Event"});
  return true;
}

Ref<MessageCustomer> MessageChannel::AnswererOf(BusName eventKey) const {
  const Ref<MessageCustomer>* const answerer = subscribedUniqueEvents.Find(eventKey);
  return answerer ? *answerer : nullptr;
}

void MessageChannel::SetEventException(EventException callback, bool isForce) {
  // With force everything goes, so a null callback then simply clears the list.
  std::erase_if(eventException, [isForce](const EventException& held) { return isForce || !held; });
  if (callback) eventException.push_back(std::move(callback));
}

void MessageChannel::Dispose() {
  // The failure callbacks are kept, so that a handler that removes its channel and then fails is
  // still reported.
  if (std::exchange(isDispose, true)) return;
  messageCustomers.clear();
  subscribedUniqueEvents.clear();
  MessageBase::EventLog({"Channel", ChannelName.Text(), "Channel Destroy"});
}

}  // namespace quorva::core
