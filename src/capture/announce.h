#pragma once

#include <utility>

#include "core/bus/message_customer.h"

namespace quorva::capture {

using core::C_Photography;

/// Every notification of capture is an immediate send, so the host hears it within the call that caused it.
/// It keeps nothing past the call.
template <class... Args>
void Announce(C_Photography event, Args&&... args) {
  core::MessageCustomer_Base::ImmediateSendEventMessage(event, std::forward<Args>(args)...);
}

}  // namespace quorva::capture
