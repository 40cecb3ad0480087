/*
 * Turns a pick in the interface into a sticker on the face. OnStickerSelect decides between
 * removing and adding, but the work goes through FaceTrackingItemUIManager, where SetButtonAction
 * must first have registered this object's methods for the kind. The manager's dictionary of
 * selected buttons and the list of created stickers are kept side by side, and ClearSelection
 * empties both for a kind.
 */
#include "content/face/stickers/face_tracking_func_controller.h"

#include <algorithm>

#include "content/face/stickers/face_tracking_item_ui_manager.h"
#include "content/face/stickers/load_face_tracking_button_data.h"
#include "core/bus/channels.h"
#include "core/bus/message_customer.h"

namespace quorva::content::face {
namespace {

using Bus = core::MessageCustomer_Base;
using core::C_Native;
using core::C_Photography;

}  // namespace

void FaceTrackingFuncController::OnEnable() {
  Bus::ImmediateSendEventMessage(C_Photography::Req_SetContentUIParent, contentUIList);
}

void FaceTrackingFuncController::OnDisable() {
  Bus::ImmediateSendEventMessage(C_Photography::Req_DestoryContentUIParent);
}

void FaceTrackingFuncController::SetButtonAction() {
  const Ref<FaceTrackingItemUIManager> handlers = FaceTrackingItemUIManager::Instance();
  if (!handlers) return;
  using Self = FaceTrackingFuncController;
  // Each member takes the slot that its position gives it: create, destroy, already-selected test,
  // same-kind check, delete all. Reordering them would swap their roles.
  handlers->AddDicAction(StickerType::Sticker, {this, &Self::CreateSticker}, {this, &Self::DestroySticker},
                         {this, &Self::IsStickerAlreadySelectedFunc}, {this, &Self::SameTypeStickerCheckFunc},
                         {this, &Self::DeleteAllDictionaryDataFunc});
}

void FaceTrackingFuncController::OnStickerSelect(const std::string& nodeId, Shared<FaceTrackingButtonData> itemInfo) {
  if (!itemInfo || !faceTrackingFunc) return;
  // The hook runs for every valid pick, even one that is then blocked or turns out to be a
  // removal.
  faceTrackingFunc->BeforeStickerSelect();
  if (faceTrackingFunc->CheckOlderVersion(*itemInfo)) return;
  // A second pick of the same sticker ends here, with the deselection already done, so it is not
  // created again.
  if (IsStickerAlreadySelected(nodeId, itemInfo)) return;
  StickerSelectFunc(itemInfo, nodeId);
}

bool FaceTrackingFuncController::IsStickerAlreadySelected(const std::string& nodeId,
                                                          Shared<FaceTrackingButtonData> item) {
  const Ref<FaceTrackingItemUIManager> handlers = FaceTrackingItemUIManager::Instance();
  if (!handlers) return false;
  // The action holds its own copies of the id and the item. It runs only if a created sticker has
  // the item's key, and looks the manager up again when it does.
  const Action deselect(this, [this, nodeId, item] {
    item->SetSelectFlag(false);
    if (const Ref<FaceTrackingItemUIManager> manager = FaceTrackingItemUIManager::Instance()) {
      manager->UnSelectButtonFunc(item->type, item);
    }
    Bus::SendEventMessage(C_Native::Cb_ToggleNodeCancel, nodeId);
  });
  return handlers->IsStickerAlreadySelectedFunc(item->type, item->key, deselect);
}

bool FaceTrackingFuncController::IsStickerAlreadySelectedFunc(StickerType stickerType, const std::string& key,
                                                              const Action& action) {
  return faceTrackingFunc && faceTrackingFunc->IsStickerAlreadySelectedFunc(stickerType, key, action);
}

void FaceTrackingFuncController::StickerSelectFunc(Shared<FaceTrackingButtonData> itemInfo, const std::string& nodeId) {
  // The old stickers of the kind must go before the new one is requested; in the other order the
  // check could remove the sticker just picked.
  SameTypeStickerCheck(itemInfo);
  if (const Ref<FaceTrackingItemUIManager> handlers = FaceTrackingItemUIManager::Instance()) {
    handlers->SelectButtonFunc(itemInfo->type, nodeId, itemInfo);
  }
}

void FaceTrackingFuncController::SameTypeStickerCheck(Shared<FaceTrackingButtonData> item) {
  if (const Ref<FaceTrackingItemUIManager> handlers = FaceTrackingItemUIManager::Instance()) {
    handlers->SameTypeCheckFunc(item->type, item);
  }
}

void FaceTrackingFuncController::ClearSelection(StickerType stickerType) {
  // Indexing adds an empty list for a kind that has not been picked yet, so the loop and the clear
  // need no check.
  std::vector<Shared<FaceTrackingButtonData>>& selected =
      faceTrackingManager->facetrackingButtonDataDictionary[stickerType];
  for (const Shared<FaceTrackingButtonData>& button : selected) button->SetSelectFlag(false);
  selected.clear();
  if (faceTrackingFunc) faceTrackingFunc->SameTypeStickerCheckFunc(stickerType);
}

void FaceTrackingFuncController::SameTypeStickerCheckFunc(Shared<FaceTrackingButtonData> item) {
  // For an ignored kind nothing is cleared, so its picks add up: after two picks both buttons are
  // selected. The clearing has to come before the push below, or the new button would be dropped
  // with the old ones.
  if (!faceTrackingFunc || !faceTrackingFunc->CheckStickerIgnore(item->type)) ClearSelection(item->type);
  faceTrackingManager->facetrackingButtonDataDictionary[item->type].push_back(item);
  item->SetSelectFlag(true);
}

void FaceTrackingFuncController::CreateSticker(Shared<FaceTrackingButtonData> itemInfo, const std::string&) {
  if (!loadFaceTrackingButtonDataManager || !faceTrackingFunc) return;
  // The kind and key are copied because the callback may run after this method has returned. The
  // empty parent passed there makes CreateStikcer use the face attachment.
  const StickerType type = itemInfo->type;
  const std::string key = itemInfo->key;
  loadFaceTrackingButtonDataManager->DownLoadSticker(key, {this, [this, type, key](const AssetRef<Template>& sticker) {
                                                             faceTrackingFunc->CreateStikcer(type, sticker, {}, key);
                                                           }});
}

void FaceTrackingFuncController::DestroySticker(Shared<FaceTrackingButtonData> itemInfo) {
  if (faceTrackingFunc) faceTrackingFunc->DeleteSticker(itemInfo->type, itemInfo->key);
}

void FaceTrackingFuncController::DeleteAllDictionaryData() {
  const Ref<FaceTrackingItemUIManager> handlers = FaceTrackingItemUIManager::Instance();
  if (!handlers) return;
  std::vector<StickerType> types;
  // The kinds are copied first, so that the dictionary is not being iterated while the handlers
  // work on it.
  for (const auto& [type, selected] : faceTrackingManager->facetrackingButtonDataDictionary) types.push_back(type);
  for (const StickerType type : types) handlers->DeleteAllDictionaryData(type);
}

void FaceTrackingFuncController::DeleteAllDictionaryDataFunc(StickerType stickerType) {
  // Ignored kinds keep both their selected buttons and their stickers, even when everything is
  // deleted.
  if (faceTrackingFunc && faceTrackingFunc->CheckStickerIgnore(stickerType)) return;
  ClearSelection(stickerType);
}

bool FaceTrackingFuncController::CheckStickerTypeCorrect(StickerType stickerType) const {
  return std::ranges::find(stickerTypesForController, stickerType) != stickerTypesForController.end();
}

}  // namespace quorva::content::face
