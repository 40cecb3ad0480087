/*
 * Shows the app's back button, passes its clicks to a replaceable handler, and announces on the
 * message bus that content objects are to be destroyed.
 */
#include "shell/app_ui/unity_back_button_manager.h"

#include "core/behaviour/singleton.h"
#include "core/bus/message_customer.h"
#include "core/ui/resizing_ui_for_notch.h"

namespace quorva::shell {

void UnityBackButtonManager::Awake() { core::ClaimInstance(Instance, this, core::ClaimPolicy::FirstWins); }

void UnityBackButtonManager::ShowContentBackButton() {
  core::ResizingUIForNotch::SetUIForNotch(GetComponent<RectTransform>());
  ContentBackButton->SetActive(true);
}

void UnityBackButtonManager::OnClickUnityBackBtn() {
  // Null until a handler is registered; a click before that does nothing.
  if (BackPressed) BackPressed();
}

void UnityBackButtonManager::ARObjectClear() {
  core::MessageCustomer_Base::SendEventMessage(core::C_ContentEvent::Cb_ContentObjectDestroy, "0");
}

}  // namespace quorva::shell
