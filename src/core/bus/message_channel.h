#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/bus/address.h"
#include "platform/base/callback.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/value.h"

namespace quorva::core {

class MessageCustomer;

/// A handler of a notification or, with a result type, the answerer of a request.
template <class T = void>
using EventMessageHandler = Callback<T(Arguments)>;

/// Told the channel and the event whenever a handler on that channel has failed.
using EventException = Callback<void(std::string_view channelName, std::string_view eventKey)>;

/// One channel of the bus: its members in the order of delivery, and who answers which request.
class MessageChannel final {
 public:
  MessageChannel(BusName channelName, bool isFixed, EventException onFailure);

  /// Both return the number of members.
  int Add_MessageCustomer(MessageCustomer& customer);
  int Remove_MessageCustomer(MessageCustomer& customer);
  int MessageCustomersCount() const { return static_cast<int>(messageCustomers.size()); }

  /// Walks the live list: a handler that joins or leaves may make a member be skipped or reached twice.
  void SendEventMessageToCustomer(BusName eventKey, Arguments args);

  /// False if the event has an answerer already. One is released only when its customer leaves.
  bool UniqueEventMessage_Subscriptions(MessageCustomer& customer, BusName eventKey);
  Ref<MessageCustomer> AnswererOf(BusName eventKey) const;

  /// Adds a failure callback, even one that is there already; with `isForce` it replaces all.
  void SetEventException(EventException callback, bool isForce);
  void Dispose();

  const BusName ChannelName;
  bool IsFixed;  ///< Stays when its last member leaves.

 private:
  void ReportFailure(BusName eventKey, BusName customerName);

  std::vector<Ref<MessageCustomer>> messageCustomers;
  OrderedMap<BusName, Ref<MessageCustomer>> subscribedUniqueEvents;
  std::vector<EventException> eventException;
  bool isDispose = false;
};

}  // namespace quorva::core
