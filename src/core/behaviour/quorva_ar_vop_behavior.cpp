/*
 * Routes content events to the handlers that a content behaviour overrides. Subscription picks
 * events by the trait bits of the class; each adapter then unpacks its message by position and
 * calls one virtual handler.
 */
#include "core/behaviour/quorva_ar_vop_behavior.h"

#include "platform/reflect/type_builder.h"

namespace quorva::core {
namespace {

// An argument of another type becomes an empty string, and in Property a null reference, so
// handlers see defaults instead of an exception.
std::string Text(const Value& argument) { return argument.Or<std::string>(); }
AssetRef<IVOPDataProperty> Property(const Value& argument) { return argument.Or<AssetRef<IVOPDataProperty>>(); }

}  // namespace

void QuorvaARVOPBehavior::SubscriptionBaseEventMessage(MessageCustomer_Base& customer) {
  const auto subscribe = [&](unsigned handler, C_ContentEvent event, void (QuorvaARVOPBehavior::*adapter)(Arguments)) {
    // A class that overrides only ContentMainVOPConvert and ARObjectDestory has traits 2 + 16 =
    // 18, so those two events pass the test and the other three are not subscribed here.
    if (BehaviorType().traits & handler) customer.Subscription_EventMessage(event, this, adapter);
  };
  subscribe(kReady, C_ContentEvent::Cb_ContentReady, &QuorvaARVOPBehavior::MsgEvent_ContentReady);
  subscribe(kMain, C_ContentEvent::Cb_MainVOPConvert, &QuorvaARVOPBehavior::MsgEvent_MainVOPConvert);
  subscribe(kPreview, C_ContentEvent::Cb_PreviewVOPConvert, &QuorvaARVOPBehavior::MsgEvent_PreviewVOPConvert);
  subscribe(kStart, C_ContentEvent::Cb_ContentStart, &QuorvaARVOPBehavior::MsgEvent_ContentStart);
  subscribe(kDestroy, C_ContentEvent::Cb_ContentObjectDestroy, &QuorvaARVOPBehavior::MsgEvent_ARObjectDestory);
}

void QuorvaARVOPBehavior::MsgEvent_ContentReady(Arguments args) { ContentReady(Text(args[0]), Text(args[1])); }

void QuorvaARVOPBehavior::MsgEvent_MainVOPConvert(Arguments args) {
  ContentMainVOPConvert(Text(args[0]), Text(args[1]), Property(args[2]));
}

void QuorvaARVOPBehavior::MsgEvent_PreviewVOPConvert(Arguments args) {
  ContentPreviewVOPConvert(Text(args[0]), Text(args[1]), Property(args[2]));
}

void QuorvaARVOPBehavior::MsgEvent_ContentStart(Arguments args) {
  ContentStart(Text(args[0]), Text(args[1]), Text(args[2]));
}

void QuorvaARVOPBehavior::MsgEvent_ARObjectDestory(Arguments args) { ARObjectDestory(Text(args[0])); }

}  // namespace quorva::core

QUORVA_DESCRIPTION_HERE(quorva::core::QuorvaARVOPBehavior);
