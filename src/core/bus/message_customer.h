#pragma once

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/bus/channels.h"
#include "core/bus/message_base.h"

namespace quorva::core {

/// One component's membership of the bus. It joins a channel by subscribing to one of its events, and leaves all
/// when it is disposed or destroyed, which one of its own handlers may do.
///
///     customer.Subscription_EventMessage(C_Native::Cb_ApplicationPause, this, &Pet::OnPause);  // void(Arguments) or
///     void() customer.Subscription_UniqueEventMessage(C_ARCamera::Req_U_ARCamera, this, &Rig::Camera);
class MessageCustomer : public Object {
 public:
  ~MessageCustomer() override { Dispose(); }

  /// The name is for the log. Higher importance is called earlier; it is read on joining a channel.
  void Init(std::string_view customerName, int importance);
  BusName CustomerName() const { return customerName_; }
  int Importance() const { return importance_; }

  /// The same method of the same object is held once, however often it is subscribed.
  void Subscription_EventMessage(const EventAddress& address, EventMessageHandler<> handler);
  template <class Owner, class Function>
  void Subscription_EventMessage(const EventAddress& address, Owner owner, Function function) {
    Subscription_EventMessage(address, EventMessageHandler<>(owner, std::move(function)));
  }

  /// Becomes the one answerer of a request, unless there is one. Requesters must ask for exactly its result type.
  template <class T>
  void Subscription_UniqueEventMessage(const EventAddress& address, EventMessageHandler<T> answerer) {
    SubscribeAnswerer(address, {std::make_shared<EventMessageHandler<T>>(std::move(answerer)), &typeid(T)});
  }
  template <class Owner, class Function>
  void Subscription_UniqueEventMessage(const EventAddress& address, Owner* owner, Function function) {
    using T = std::remove_cvref_t<typename decltype(ResultOf<Owner, Function>())::type>;
    Subscription_UniqueEventMessage(address, EventMessageHandler<T>(owner, std::move(function)));
  }

  /// Without a handler, all of that event go.
  void Unsubscribe_EventMessage(const EventAddress& address, const EventMessageHandler<>& handler = {});
  template <class Owner, class Method>
  void Unsubscribe_EventMessage(const EventAddress& address, Owner owner, Method method) {
    Unsubscribe_EventMessage(address, EventMessageHandler<>(owner, method));
  }

  void Dispose();

  std::vector<BusName> SubscribedChannelNames() const;
  static std::string GetEventKey(const EventAddress& address);

  /// For delivery. False if it holds nothing for the event; a handler's failure is passed on.
  bool SubscribedEventInvoke(const EventAddress& address, Arguments args) const;

  template <class T>
  T SubscribedUniqueEventInvoke(const EventAddress& address, Arguments args) const {
    const std::shared_ptr<const void> answerer = FindAnswerer(address, typeid(T));
    return answerer ? (*static_cast<const EventMessageHandler<T>*>(answerer.get()))(args) : DefaultAnswer<T>();
  }

 protected:
  MessageCustomer();

  /// All zero: a pose, too, which is thereby told from any real one.
  template <class T>
  static T DefaultAnswer() {
    if constexpr (std::is_same_v<T, Pose>) return {{}, QuatXYZW(0, 0, 0, 0)};
    return T();
  }

 private:
  using Handlers = std::vector<EventMessageHandler<>>;

  /// Replaced, never changed, so that a delivery can keep what it is running.
  struct Subscription {
    std::shared_ptr<const void> callable;        ///< `Handlers`, or an `EventMessageHandler<T>`.
    const std::type_info* answerType = nullptr;  ///< That `T`.
  };

  template <class Owner, class Function>
  static auto ResultOf() {
    if constexpr (!std::is_member_function_pointer_v<Function>) {
      return std::invoke_result<Function, Arguments>();
    } else if constexpr (std::is_invocable_v<Function, Owner*>) {
      return std::invoke_result<Function, Owner*>();
    } else {
      return std::invoke_result<Function, Owner*, Arguments>();
    }
  }

  void SubscribeAnswerer(const EventAddress& address, Subscription answerer);
  std::shared_ptr<const void> FindAnswerer(const EventAddress& address, const std::type_info& answerType) const;
  Handlers HandlersExcept(const EventAddress& address, const EventMessageHandler<>& handler) const;
  void Log(void (*write)(LogItems), const EventAddress& address, std::string_view action) const;

  BusName customerName_;
  int importance_ = 0;
  bool isDispose = false;
  OrderedMap<EventAddress, Subscription> subscribedEvents;
  OrderedMap<BusName, std::vector<BusName>> subscribedChannels;  ///< One event key for each subscribing call.
};

/// The customer that components use, and the three ways to send, for which none is needed.
/// Arguments keep their exact types; see `Value`.
class MessageCustomer_Base final : public MessageCustomer {
 public:
  MessageCustomer_Base() = default;
  MessageCustomer_Base(std::string_view customerName, int importance) { Init(customerName, importance); }

  /// Arrives one or two frames later.
  template <class... Args>
  static void SendEventMessage(const EventAddress& channelEvent, Args&&... args) {
    MessageBase::SendEventMessage(channelEvent, Arguments(Pack(std::forward<Args>(args)...)));
  }

  template <class... Args>
  static void ImmediateSendEventMessage(const EventAddress& channelEvent, Args&&... args) {
    MessageBase::ImmediateSendEventMessage(channelEvent, Arguments(Pack(std::forward<Args>(args)...)));
  }

  /// The answerer's result, or the default without one. Its failure reaches the caller.
  template <class T, class... Args>
  static T SendUniqueEventMessage(const EventAddress& channelEvent, Args&&... args) {
    const MessageCustomer* const answerer = MessageBase::FindAnswerer(channelEvent);
    if (!answerer) return DefaultAnswer<T>();
    return answerer->SubscribedUniqueEventInvoke<T>(channelEvent, Arguments(Pack(std::forward<Args>(args)...)));
  }

 private:
  /// A handler's own arguments are passed on as they are, not as one value.
  static Arguments Pack(Arguments args) { return args; }
  template <class... Args>
  requires(!std::is_same_v<std::decay_t<Args>, Arguments> &&
           ...) static std::array<Value, sizeof...(Args)> Pack(Args&&... args) {
    return {Value(std::forward<Args>(args))...};
  }
};

}  // namespace quorva::core
