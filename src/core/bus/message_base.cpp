/*
 * Routes messages by channel name, either at once or through a queue that Update drains, and finds
 * the customer that answers a request. All state sits in one optional Bus, which lives from Awake
 * to OnDestroy. Outside that time no channel is found, so sending does nothing, while adding a
 * channel fails. Subscribing creates a channel where needed, and the last member to unsubscribe
 * takes it away unless it is fixed.
 */
#include "core/bus/message_base.h"

#include <deque>
#include <optional>

#include "core/bus/message_customer.h"
#include "core/bus/native_channel.h"
#include "platform/base/main_thread.h"

namespace quorva::core {
namespace {

/// A longer queue is logged; nothing is dropped.
constexpr std::size_t defaultMessageMaxCount = 50;

struct Bus {
  /// Shared, so that a channel outlives a delivery in which a handler removes it.
  OrderedMap<BusName, std::shared_ptr<MessageChannel>> MessageChannels;
  std::deque<EventMessageData> SendedEventMessageQueue;
  // How many queued messages the next Update delivers; later arrivals wait for another round.
  std::size_t prevFrameEventMessageCount = 0;
};

std::optional<Bus> bus;

/// Every use of the bus passes here. The bus has no locks: another thread posts its results to the main thread first.
const std::shared_ptr<MessageChannel>* FindChannel(BusName name) {
  RequireMainThread("A use of the bus");
  return bus ? bus->MessageChannels.Find(name) : nullptr;
}

}  // namespace

void MessageBase::Awake() {
  // Replaces a bus that is already there, along with its channels and queue.
  bus.emplace();
  if (logMgr) logMgr->Init();
  CreateNativeMessageChannel();
}

void MessageBase::OnDestroy() {
  Clear_AllEventChannel();
  bus.reset();
}

void MessageBase::Update() {
  if (!bus) return;
  // Keeps the loop from popping an empty queue: with 3 counted and 2 waiting, the count drops to 2
  // and the logged excess is 1.
  if (const std::size_t waiting = bus->SendedEventMessageQueue.size(); waiting < bus->prevFrameEventMessageCount) {
    const std::size_t excess = std::exchange(bus->prevFrameEventMessageCount, waiting) - waiting;
    LogManager::EventErrorLog("MessageBase", {fmt::format("prevFrameEventMessageCount is over: {}", excess)});
  }
  // A handler may destroy the bus, or wake another.
  for (std::size_t i = 0; bus && i < bus->prevFrameEventMessageCount; ++i) {
    // Taken off the queue before delivery, because a handler may queue more messages or destroy
    // the queue itself.
    const EventMessageData message = std::move(bus->SendedEventMessageQueue.front());
    bus->SendedEventMessageQueue.pop_front();
    ImmediateSendEventMessage(message.address, Arguments(message.args));
  }
  // A message queued before this point goes out in the next Update. One queued after this Update
  // is only counted at the end of the next, and goes out in the one after that.
  if (bus) bus->prevFrameEventMessageCount = bus->SendedEventMessageQueue.size();
}

void MessageBase::SendEventMessage(const EventAddress& address, Arguments args) {
  if (!HasChannel(address.channelName)) return;
  bus->SendedEventMessageQueue.push_back({address, std::vector<Value>(args.begin(), args.end())});
  EventLog({"Channel", address.channelName.Text(), "Event", address.eventKey.Text(), "Add SendMessage Queue"});
  if (bus->SendedEventMessageQueue.size() > defaultMessageMaxCount) {
    LogManager::EventErrorLog("MessageBase", {"SendedEventMessages Queue is overflow"});
  }
}

void MessageBase::ImmediateSendEventMessage(const EventAddress& address, Arguments args) {
  if (const auto* const channel = FindChannel(address.channelName)) {
    // Copies the shared pointer, because `channel` points into the map and a handler may change
    // the map.
    std::shared_ptr(*channel)->SendEventMessageToCustomer(address.eventKey, args);
  }
}

const MessageCustomer* MessageBase::FindAnswerer(const EventAddress& address) {
  const auto* const channel = FindChannel(address.channelName);
  if (!channel) {
    if (bus) EventErrorLog({"Message Channel is not found"});
    return nullptr;
  }
  const Ref<MessageCustomer> answerer = (*channel)->AnswererOf(address.eventKey);
  if (!answerer) {
    EventLog(
        {"Channel", address.channelName.Text(), "Event", address.eventKey.Text(), "Unique Event Key is Not Contain"});
  }
  return answerer.Get();
}

void MessageBase::Add_EventChannel(BusName channelName, bool isFixed, EventException onFailure, bool isExceptionForce) {
  if (!bus) Fail("the channel {} needs a MessageBase that has woken", channelName.Text());
  if (const auto* const channel = FindChannel(channelName)) {
    (*channel)->IsFixed |= isFixed;
    (*channel)->SetEventException(std::move(onFailure), isExceptionForce);
  } else {
    bus->MessageChannels[channelName] = std::make_shared<MessageChannel>(channelName, isFixed, std::move(onFailure));
  }
}

void MessageBase::Remove_EventChannel(BusName channelName) {
  // Disposing empties the member list, so a delivery still walking this channel stops after the
  // current customer.
  if (const auto* const channel = FindChannel(channelName)) {
    (*channel)->Dispose();
    bus->MessageChannels.Remove(channelName);
  }
}

void MessageBase::Clear_AllEventChannel() {
  // Queued messages stay, and are dropped on their turn unless their channel exists again by then.
  if (bus) bus->MessageChannels.clear();
  EventLog({"EventChannel All Clear"});
}

bool MessageBase::HasChannel(BusName channelName) { return FindChannel(channelName) != nullptr; }

void MessageBase::Customer_SubscribesChannel(BusName channelName, MessageCustomer& customer) {
  // On an existing channel these arguments change neither IsFixed nor the failure callbacks.
  Add_EventChannel(channelName, false, nullptr, false);
  bus->MessageChannels.At(channelName)->Add_MessageCustomer(customer);
}

void MessageBase::Customer_UnsubscribesChannel(BusName channelName, MessageCustomer& customer) {
  if (!bus) return;
  const auto* const channel = FindChannel(channelName);
  if (!channel) {
    return EventErrorLog({"Channel", channelName.Text(), "Remove_MessageCustomer => Message Channel is not found"});
  }
  if ((*channel)->Remove_MessageCustomer(customer) == 0 && !(*channel)->IsFixed) Remove_EventChannel(channelName);
}

void MessageBase::Customer_UnsubscribesAllChannel(MessageCustomer& customer) {
  // The customer's own records are left as they are; its Dispose clears them afterwards.
  for (const BusName name : customer.SubscribedChannelNames()) Customer_UnsubscribesChannel(name, customer);
}

bool MessageBase::UniqueEventMessage_Subscriptions(MessageCustomer& customer, const EventAddress& address) {
  const auto* const channel = FindChannel(address.channelName);
  return channel && (*channel)->UniqueEventMessage_Subscriptions(customer, address.eventKey);
}

}  // namespace quorva::core
