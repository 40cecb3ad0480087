#include "core/bus/native_channel.h"

#include "core/bus/message_customer.h"
#include "core/logging/dev_tool.h"
#include "core/ui/loading_screen_manager.h"
#include "platform/scene/scene.h"

namespace quorva::core {
namespace {

struct PopupSlot final : SceneSystem {
  void Shutdown() override { onConfirm = nullptr; }

  Action onConfirm;
};

void LogReceiverFailure(std::string_view channelName, std::string_view eventKey) {
  DevTool::SystemErrorLog(eventKey, "An error occurred at the event registered by the customer [{}/{}]", channelName,
                          eventKey);
}

}  // namespace

void CreateNativeMessageChannel() { MessageBase::Add_EventChannel("C_Native", true, &LogReceiverFailure, false); }

void ShowNativePopup(std::string_view errorCode, Action confirm) {
  if (LoadingScreenManager::Instance) LoadingScreenManager::Instance->Hide();
  Scene::Current().System<PopupSlot>().onConfirm = std::move(confirm);
  MessageCustomer_Base::SendEventMessage(C_Native::Cb_ShowNativePopup, errorCode);
}

void NativePopupConfirm() { std::exchange(Scene::Current().System<PopupSlot>().onConfirm, nullptr)(); }

std::string GlobalText(const std::string& id) {
  return MessageCustomer_Base::SendUniqueEventMessage<std::string>(C_Native::Req_U_GlobalText, id);
}

}  // namespace quorva::core
