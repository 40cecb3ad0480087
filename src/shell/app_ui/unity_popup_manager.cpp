/*
 * Shows a popup on a bus message and runs its action on the click.
 */
#include "shell/app_ui/unity_popup_manager.h"

namespace quorva::shell {

void UnityPopupManager::Awake() {
  msgCustomer.Init("UnityPopupManager", 0);
  msgCustomer.Subscription_EventMessage(core::C_UNITY::Req_ShowPopup, this, &UnityPopupManager::OnShowPopup);
}

void UnityPopupManager::OnShowPopup(Arguments args) {
  context->text = args[0].Or<std::string>();
  onClickCallBack = args.Or<Action>(1);
  unityPopupObj->SetActive(true);
}

void UnityPopupManager::OnClickSubmit() {
  unityPopupObj->SetActive(false);
  // Emptied before the call, so an action that requests another popup keeps the new action.
  std::exchange(onClickCallBack, nullptr)();
}

}  // namespace quorva::shell
