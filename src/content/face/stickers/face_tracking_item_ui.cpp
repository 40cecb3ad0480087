/*
 * Holds the behaviour of the panel's items and of the rows that group them. An item is given its
 * properties by Init, creates its sticker from them and destroys it in SelectOff; a row passes its
 * own SelectOff on to its items and then forgets them.
 */
#include "content/face/stickers/face_tracking_item_ui.h"

#include "core/behaviour/memory_release_controller.h"

namespace quorva::content::face {

void FaceTrackingStickerItemInfo::Init(const Action&, const std::vector<Value>& otherObjectArray) {
  SetSelectFlag(false);
  // The order of the array matters: the previous life comes first, the dialogue second. A missing
  // entry leaves the earlier property in place.
  if (!otherObjectArray.empty()) previousLifeProperty = otherObjectArray[0].Or<Shared<PreviousLifeProperty>>();
  if (otherObjectArray.size() > 1) dialogueProperty = otherObjectArray[1].Or<Shared<PreviousLifeDialogueProperty>>();
  if (thumbnail) thumbnail->SetEnabled(true);
}

void FaceTrackingStickerItemInfo::CreateStickerObject(Ref<Transform> parent) {
  if (!previousLifeProperty || !previousLifeProperty->stickerObject) return;
  createdStickerObject = Instantiate(previousLifeProperty->stickerObject, parent);
  faceTrackingRegion = createdStickerObject->GetComponent<IFaceTrackingRegion>();
  if (faceTrackingRegion) faceTrackingRegion->Init(previousLifeProperty->newStickerTypeInfo);
}

StickerType FaceTrackingStickerItemInfo::GetStickerType() const {
  return previousLifeProperty ? previousLifeProperty->newStickerTypeInfo : StickerType::Sticker;
}

void FaceTrackingStickerItemInfo::SelectOff() {
  if (createdStickerObject) Destroy(createdStickerObject);
  createdStickerObject = nullptr;
  // Without its property the item falls back to the kind Sticker and to its own id as key, and
  // cannot create a sticker until Init supplies a new one.
  previousLifeProperty = nullptr;
  dialogueProperty = nullptr;
}

void FaceTrackingStickerItemInfo::SetSelectFlag(bool isActive) {
  if (selectFlag) selectFlag->SetActive(isActive);
}

void FaceTrackingStickerItemInfo::SetNull() { core::MemoryReleaseController::ReferenceRelease(this); }

void FaceTrackingStickerItemChildInfo::Start() {
  if (!thumbnail) thumbnail = GetComponent<RawImage>();
  if (!button) button = GetComponent<Button>();
}

void FaceTrackingStickerItemChildInfo::SelectOff() {
  if (createdStickerObject) Destroy(createdStickerObject);
  createdStickerObject = nullptr;
  SetSelectFlag(false);
}

void StickerItemListUI::Start() {
  if (!thumbnail) thumbnail = GetComponent<RawImage>();
  if (!button) button = GetComponent<Button>();
}

void StickerItemListUI::Init(const Action& selectButtonAction, const std::vector<Value>& otherObjectArray) {
  if (!otherObjectArray.empty() && button) {
    if (const Ref<RawImage> image = button->GetComponent<RawImage>()) {
      if (otherObjectArray[0].Is<AssetRef<Texture>>()) image->texture = otherObjectArray[0].As<AssetRef<Texture>>();
    }
  }
  if (button) {
    // Clearing first keeps a reused row from running the actions of earlier Init calls on a click.
    button->onClick.Clear();
    button->SetInteractable(true);
    button->onClick.Connect(selectButtonAction);
  }
  if (downloadFlag) downloadFlag->SetActive(false);
  // Needed besides the call below, because SelectOff returns early for a row without items and
  // would leave the flag shown.
  if (selectFlag) selectFlag->SetActive(false);
  SelectOff();
  if (thumbnail) thumbnail->SetEnabled(true);
}

void StickerItemListUI::SelectOff() {
  if (stickerItemListInfo.empty()) return;
  for (const Ref<FaceTrackingStickerItemInfo>& item : stickerItemListInfo) {
    // The call is virtual: a plain item also loses its properties, while a child item keeps them.
    if (item) item->SelectOff();
  }
  stickerItemListInfo.clear();
  if (selectFlag) selectFlag->SetActive(false);
}

}  // namespace quorva::content::face
