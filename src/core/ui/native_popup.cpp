/*
 * Passes an error code to the host and holds the confirmation's action in the scene.
 */
#include "core/ui/native_popup.h"

#include "core/bus/message_customer.h"
#include "core/ui/loading_screen_manager.h"
#include "platform/scene/scene.h"

namespace quorva::core {
namespace {

struct PopupSlot final : SceneSystem {
  void Shutdown() override { onConfirm = nullptr; }

  Action onConfirm;
};

}  // namespace

void ShowNativePopup(std::string_view errorCode, Action confirm) {
  if (LoadingScreenManager::Instance) LoadingScreenManager::Instance->Hide();
  // Stored before the message goes out, so a confirmation that comes at once finds its action.
  Scene::Current().System<PopupSlot>().onConfirm = std::move(confirm);
  MessageCustomer_Base::SendEventMessage(C_Native::Cb_ShowNativePopup, errorCode);
}

// Clearing after the run would wipe the action of a popup shown from within it.
void NativePopupConfirm() { std::exchange(Scene::Current().System<PopupSlot>().onConfirm, nullptr)(); }

}  // namespace quorva::core
