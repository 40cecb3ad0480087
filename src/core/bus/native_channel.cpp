#include "core/bus/native_channel.h"

#include "core/bus/message_customer.h"
#include "core/logging/dev_tool.h"

namespace quorva::core {
namespace {

void LogReceiverFailure(std::string_view channelName, std::string_view eventKey) {
  DevTool::SystemErrorLog(eventKey, "An error occurred at the event registered by the customer [{}/{}]", channelName,
                          eventKey);
}

}  // namespace

void CreateNativeMessageChannel() { MessageBase::Add_EventChannel("C_Native", true, &LogReceiverFailure, false); }

std::string GlobalText(const std::string& id) {
  return MessageCustomer_Base::SendUniqueEventMessage<std::string>(C_Native::Req_U_GlobalText, id);
}

}  // namespace quorva::core
