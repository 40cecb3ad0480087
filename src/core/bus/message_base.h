#pragma once

#include <typeinfo>
#include <vector>

#include "core/bus/message_channel.h"
#include "core/logging/log_manager.h"
#include "platform/scene/behaviour.h"

namespace quorva::core {

/// A queued message.
struct EventMessageData {
  EventAddress address;
  std::vector<Value> args;
};

/// The message bus. The scene holds one, which must wake before any customer subscribes; without one, messages
/// are dropped and requests get the default. Most code reaches it through `MessageCustomer_Base`. Main thread only.
class MessageBase final : public Behaviour {
 public:
  /// Delivered one or two frames later: each frame delivers what was waiting when the previous delivery ended.
  /// Dropped, like an immediate message, if the channel does not exist.
  static void SendEventMessage(const EventAddress& address, Arguments args);
  static void ImmediateSendEventMessage(const EventAddress& address, Arguments args);

  /// The request's one answerer, or null, which is logged unless there is no bus.
  static const MessageCustomer* FindAnswerer(const EventAddress& address);

  /// Creates the channel, or adds the failure callback to it. A channel that is fixed stays so.
  static void Add_EventChannel(BusName channelName, bool isFixed, EventException onFailure, bool isExceptionForce);
  static void Remove_EventChannel(BusName channelName);
  static void Clear_AllEventChannel();
  static bool HasChannel(BusName channelName);

  static void Customer_SubscribesChannel(BusName channelName, MessageCustomer& customer);
  static void Customer_UnsubscribesChannel(BusName channelName, MessageCustomer& customer);
  static void Customer_UnsubscribesAllChannel(MessageCustomer& customer);
  static bool UniqueEventMessage_Subscriptions(MessageCustomer& customer, const EventAddress& address);

  static void EventLog(LogItems items) { LogManager::EventLog(kCategory, items); }
  static void EventErrorLog(LogItems items) { LogManager::EventErrorLog(kCategory, items); }
  static bool IsLogShown() { return LogManager::IsShown(kCategory); }

 private:
  static constexpr std::string_view kCategory = "LWMD";

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  Ref<LogManager> logMgr;

  QUORVA_DESCRIBE(MessageBase, Behaviour, Fields(logMgr));
};

}  // namespace quorva::core
