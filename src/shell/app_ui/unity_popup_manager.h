#pragma once

#include "core/bus/message_customer.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace quorva::shell {

/// A popup with a text and one button, shown on `C_UNITY::Req_ShowPopup` (text, `Action`).
/// A second request replaces the first one's text and action.
/// It refers to its popup's parts, authored with it, keeps the one pending action until the next request or click,
/// and leaves the bus when it is destroyed.
class UnityPopupManager final : public Behaviour {
 public:
  void OnShowPopup(Arguments args);
  void OnClickSubmit();

 private:
  void Awake() override;
  void OnDestroy() override { msgCustomer.Dispose(); }

  Ref<SceneObject> unityPopupObj;
  Ref<Button> submitBtn;  ///< Its click is authored to call `OnClickSubmit`.
  Ref<Text> context;
  Action onClickCallBack;
  core::MessageCustomer_Base msgCustomer;

  QUORVA_DESCRIBE(UnityPopupManager, Behaviour, Fields(unityPopupObj, submitBtn, context), Methods(OnClickSubmit));
};

}  // namespace quorva::shell
