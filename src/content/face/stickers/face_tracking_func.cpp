/*
 * Creates, finds, shows and removes stickers in the manager's table, which holds one list for each
 * kind. Entries leave a list only after SelectOff has run on them, so a change here must keep the
 * two steps together. Except for creation, a kind without a list is left alone and gets no empty
 * entry.
 */
#include "content/face/stickers/face_tracking_func.h"

#include <algorithm>

namespace quorva::content::face {

bool FaceTrackingFunc::CheckStickerIgnore(StickerType stickerType) const {
  return std::ranges::find(IgnoreStickerList, stickerType) != IgnoreStickerList.end();
}

void FaceTrackingFunc::RemoveAll(StickerType stickerType) {
  std::vector<FaceTrackStickerInfo>* const stickers = facetrackingStickerDictionary().Find(stickerType);
  if (!stickers) return;
  for (FaceTrackStickerInfo& sticker : *stickers) sticker.SelectOff();
  stickers->clear();
}

void FaceTrackingFunc::SameTypeStickerCheckFunc(StickerType stickerType) { RemoveAll(stickerType); }

bool FaceTrackingFunc::IsStickerAlreadySelectedFunc(StickerType stickerType, const std::string& key,
                                                    const Action& selectOff) {
  const std::vector<FaceTrackStickerInfo>* const stickers = facetrackingStickerDictionary().Find(stickerType);
  // The key is compared within this kind only; the same key under another kind does not count.
  if (!stickers || std::ranges::none_of(*stickers, [&](const auto& sticker) { return sticker.key == key; })) {
    return false;
  }
  // The list is not touched after this call, so the action may remove the sticker from it.
  selectOff();
  return true;
}

void FaceTrackingFunc::DeleteSticker(StickerType stickerType, const std::string& key) {
  std::vector<FaceTrackStickerInfo>* const stickers = facetrackingStickerDictionary().Find(stickerType);
  if (!stickers) return;
  const auto found = std::ranges::find(*stickers, key, &FaceTrackStickerInfo::key);
  if (found == stickers->end()) return;
  found->SelectOff();
  stickers->erase(found);
}

Ref<SceneObject> FaceTrackingFunc::CreateStikcer(StickerType stickerType, const AssetRef<Template>& stickerObject,
                                                 Ref<Transform> parent, const std::string& key) {
  if (!parent) parent = faceTrackingManager->faceAttachment;
  FaceTrackStickerInfo sticker(stickerObject, parent, key);
  // The first sticker of a kind creates its list here. The entry is listed before its region is
  // initialised with the kind.
  facetrackingStickerDictionary()[stickerType].push_back(sticker);
  if (sticker.faceTrackingRegion) sticker.faceTrackingRegion->Init(stickerType);
  return sticker.createdStickerObject;
}

void FaceTrackingFunc::TurnOnSticker(StickerType stickerType, int& pos) {
  std::vector<FaceTrackStickerInfo>* const stickers = facetrackingStickerDictionary().Find(stickerType);
  if (!stickers || stickers->empty()) return;
  // The caller's variable is corrected as well, so it can simply count up: with three stickers, a
  // pos of 3 becomes 0 and the first one is shown. A negative pos also becomes 0.
  if (pos < 0 || static_cast<std::size_t>(pos) >= stickers->size()) pos = 0;
  for (std::size_t i = 0; i < stickers->size(); ++i) {
    if (const Ref<SceneObject> object = (*stickers)[i].createdStickerObject) {
      object->SetActive(i == static_cast<std::size_t>(pos));
    }
  }
}

}  // namespace quorva::content::face
