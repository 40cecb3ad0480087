/*
 * Runs the round trip between a sticker template, the host's text input and the sticker on screen.
 * Opening stores a template, removes the old sticker and sends `Cb_EditTextInput`; the answer
 * arrives as a message at `EditTextDone`, which makes the sticker for the first text and reuses it
 * for later ones. A cancel goes to `StickerSelection` instead. `targetStickerObject` and
 * `InstTextContainer` carry the state between these steps, so the template has to be set before a
 * first text arrives.
 */
#include "capture/ui/edit_text_manager.h"

#include "core/behaviour/memory_release_controller.h"
#include "core/bus/channels.h"

namespace quorva::capture {
namespace {

using Bus = core::MessageCustomer_Base;
using core::C_Native;
using core::C_Photography;

}  // namespace

void EditTextManager::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  using Self = EditTextManager;
  customer.Subscription_EventMessage(C_Photography::Cb_UIElementHide, this, &Self::DisableButtonUI);
  customer.Subscription_EventMessage(C_Photography::Cb_UIElementShow, this, &Self::UIElementShow);
  customer.Subscription_EventMessage(C_Native::Cb_SetEditTextInput, this, &Self::EditTextDone);
  customer.Subscription_EventMessage(C_Native::Cb_CancelEditTextInput, this, &Self::EditTextCancel);
}

void EditTextManager::OnDestroy() {
  StickerRemove();
  core::MemoryReleaseController::ReferenceRelease(this);
}

void EditTextManager::ActiveEditTextButton(Shared<FaceTrackingButtonData> targetObj, const std::string& nodeId) {
  if (!targetObj) return;
  selectFaceTrackingButtonData = targetObj;
  currentNodeId = nodeId;
  // A button without a sticker leaves no template: the editor still opens, but `EditTextDone` then
  // makes nothing.
  targetStickerObject = targetObj->stickerObject ? targetObj->stickerObject->Root() : nullptr;
  OpenAfresh();
}

void EditTextManager::ActiveEditTextButtonFunc(Ref<SceneObject> targetObj) {
  targetStickerObject = targetObj;
  OpenAfresh();
}

void EditTextManager::OpenAfresh() {
  // With the sticker gone, the request carries no old text, and the next answer builds from the
  // new template.
  StickerRemove();
  ActiveEditTextContainer();
}

void EditTextManager::ActiveEditTextContainer() {
  GetTransform()->SetAsLastSibling();
  if (InstTextContainer) {
    Bus::SendEventMessage(C_Native::Cb_EditTextInput, InstTextContainer->GetText());
  } else {
    Bus::SendEventMessage(C_Native::Cb_EditTextInput, Value());
  }
  isEditTextDone = false;
}

void EditTextManager::EditTextDone(Arguments args) {
  if (!InstTextContainer) {
    if (!targetStickerObject) return;
    const Ref<SceneObject> sticker = Instantiate(targetStickerObject, TextContainerParent);
    sticker->SetActive(true);
    InstTextContainer = sticker->GetComponent<TextContainer>();
    // A copy without a `TextContainer` is discarded; `InstTextContainer` stays null, so the next
    // text tries again.
    if (!InstTextContainer) {
      Destroy(sticker);
      return;
    }
    if (InstTextContainer->holdPosition) {
      InstTextContainer->GetTransform()->SetLocalPosition({0, InstTextContainer->yPos, 0});
    }
    InstTextContainer->editTextManager = this;
    if (const Ref<shell::TouchEditBoxOpen> tap = sticker->GetComponentInChildren<shell::TouchEditBoxOpen>()) {
      // A tap reopens the editor without `OpenAfresh`, so the sticker is kept and its present text
      // is sent.
      tap->OnEditBoxClick.Connect(this, &EditTextManager::ActiveEditTextContainer);
    }
  } else {
    InstTextContainer->Owner()->SetActive(true);
  }
  // Arguments without a string keep `currentText`; that is how `OnInTextMaxLine` applies what
  // `OnEditText` last stored.
  if (!args.empty() && args[0].Is<std::string>()) currentText = args[0].As<std::string>();
  InstTextContainer->SetText(currentText);
  isEditTextDone = true;
}

void EditTextManager::EditTextCancel(Arguments) {
  if (!selectFaceTrackingButtonData || !faceTrackingManager) return;
  if (const Ref<StickerSelection> selection = faceTrackingManager->GetComponent<StickerSelection>()) {
    selection->OnStickerSelect(currentNodeId, selectFaceTrackingButtonData);
  }
}

void EditTextManager::OnCategoryChange(bool cheerTextCategorySelected, bool) {
  if (cheerTextCategorySelected && TextContainerParent) TextContainerParent->Owner()->SetActive(true);
}

void EditTextManager::StickerRemove() {
  if (InstTextContainer) Destroy(InstTextContainer->Owner());
  InstTextContainer = nullptr;
}

void EditTextManager::DeleteAllDic(StickerType) {
  if (!targetStickerObject) return;
  // Cleared before the cancel, so a repeated call stops at the check above; `OnStickerSelect`
  // toggles, and a second one could put the sticker back.
  targetStickerObject = nullptr;
  EditTextCancel({});
}

void EditTextManager::StickerSelectOff(Shared<FaceTrackingButtonData>) {
  StickerRemove();
  targetStickerObject = nullptr;
}

void EditTextManager::EnableButtonUI() {
  if (InstTextContainer) InstTextContainer->ButtonUIControl(true);
}

void EditTextManager::DisableButtonUI(Arguments) {
  if (InstTextContainer) InstTextContainer->ButtonUIControl(false);
}

// For the same new key three times in a row: the first call remembers it and returns false, the
// second runs `SelectOffFunc`, forgets it and returns true, the third returns false again.
bool EditTextManager::IsStickerSelected(StickerType, const std::string& key, const Action& SelectOffFunc) {
  const bool same = hasSelectedKey && selectedKey == key;
  if (same && SelectOffFunc) SelectOffFunc();
  hasSelectedKey = !same;
  selectedKey = same ? std::string() : key;
  return same;
}

}  // namespace quorva::capture
