/*
 * Builds and switches the sticker panels, keeps track of which items are selected, and loads
 * thumbnails. FaceTrackingUIManager makes a category toggle and a list for each kind in Init, and
 * the toggles then decide which list is shown. FaceTrackingManagingInfo works on the selected
 * items of each kind: a pick adds an item, a second pick of the same item removes it. Its
 * PreviousLife variant also shows the selected stickers in turn until one is kept. Both panels
 * share the helpers for finding list parts, fading and showing lists.
 */
#include "content/face/stickers/face_tracking_ui_manager.h"

#include <algorithm>

#include "content/face/stickers/face_tracking_item_ui_manager.h"
#include "core/behaviour/memory_release_controller.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/media/image.h"
#include "platform/net/http.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/task.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/toggle.h"

namespace quorva::content::face {
namespace {

using packages::CategoryEnum;

// One length for all slides, scalings and fades here, so the parts of a mode change end together.
constexpr float kModeSeconds = 0.15f;

// Gives none for a missing parent or too few children, so calls can be nested:
// ChildOf(ChildOf(list, 1), 1) is none if either level is absent. The index must not be negative.
Ref<Transform> ChildOf(Ref<Transform> parent, int index) {
  return parent && parent->ChildCount() > index ? parent->Child(index) : nullptr;
}

/// The list's scroll view's content, and its refresh object (child 1).
StickerButtonParent ListParts(Ref<Transform> list) {
  StickerButtonParent parent;
  if (!list) return parent;
  // Inactive objects are searched too, since the list of a category that is not chosen is switched
  // off and still has to be filled.
  if (const Ref<ScrollRect> scroll = list->GetComponentInChildren<ScrollRect>(Inactive::Include)) {
    parent.rectTrans = scroll->content;
  }
  if (const Ref<Transform> refresh = ChildOf(list, 1)) parent.refreshUI = refresh->Owner();
  return parent;
}

bool Contains(const std::vector<StickerType>& types, StickerType type) {
  return std::ranges::find(types, type) != types.end();
}

// Touch handling changes only when the fade has ended; until then the group keeps its earlier
// setting. A fade still running is killed first, so that two fades do not pull the same alpha in
// opposite directions.
void FadeGroup(Ref<Transform> part, float alpha, bool catchesTouches) {
  const Ref<CanvasGroup> group = part ? part->GetComponent<CanvasGroup>() : nullptr;
  if (!group) return;
  KillTweens(group);
  TweenAlpha(group, alpha, kModeSeconds).OnComplete({group, [group, catchesTouches] {
                                                       group->blocksRaycasts = catchesTouches;
                                                       group->interactable = catchesTouches;
                                                     }});
}

void ShowListsForToggles(const OrderedMap<StickerType, Ref<Transform>>& categories,
                         const OrderedMap<StickerType, Ref<Transform>>& lists) {
  for (const auto& [type, list] : lists) {
    const Ref<Transform>* const category = categories.Find(type);
    const Ref<Toggle> toggle =
        category && *category ? (*category)->GetComponentInChildren<Toggle>(Inactive::Include) : nullptr;
    // The toggle's state is read afresh for every list, so the result does not depend on which
    // toggle changed. A list with no category, or whose category has no toggle, is hidden.
    if (list) list->Owner()->SetActive(toggle && toggle->IsOn());
  }
}

}  // namespace

CategoryEnum::Category CategoryOf(StickerType type) {
  switch (type) {
    case StickerType::HairBand:
      return CategoryEnum::Category::HairBand;
    case StickerType::FacePaint:
      return CategoryEnum::Category::Tattoo;
    case StickerType::CheerMessage:
      return CategoryEnum::Category::CheerText;
    case StickerType::Sticker:
      break;
  }
  // Reached by Sticker and by any value without a case, so a new kind counts as a plain sticker
  // until it gets its own case.
  return CategoryEnum::Category::Sticker;
}

// A missing template only skips the part it would make. Every kind still ends in SetStickerList,
// whether its list was made here or was there before.
void FaceTrackingUIManager::Init(Ref<FaceTrackingManager> manager) {
  if (manager) faceTrackingManager = manager;
  const Ref<ToggleGroup> group = parentCategory ? parentCategory->GetComponent<ToggleGroup>() : nullptr;
  for (std::size_t i = 0; i < stickerTypes.size(); ++i) {
    const StickerType type = stickerTypes[i];
    if (categoryTemplate) {
      const Ref<SceneObject> category = Instantiate(categoryTemplate, parentCategory);
      category->SetActive(true);
      if (const Ref<Toggle> toggle = category->GetComponentInChildren<Toggle>(Inactive::Include)) {
        toggle->group = group;
        // The first category starts switched on. This happens before the handler is connected and
        // without notice, so OnCategoryClick does not run while later categories and lists are
        // still missing.
        if (i == 0) toggle->SetIsOnWithoutNotify(true);
        // The new value is ignored because OnCategoryClick reads all toggles itself. When one
        // toggle goes on and another goes off, the repeated call gives the same result.
        toggle->onValueChanged.Connect(this, [this](bool) { OnCategoryClick(); });
      }
      categoryDic.TryAdd(type, category->GetTransform());
    }
    // A kind that already has a list keeps it. The refresh button is connected only on a list made
    // here.
    if (!stickerListDic.Contains(type) && stickerListTemplate) {
      const Ref<SceneObject> list = Instantiate(stickerListTemplate, parentStickerList);
      list->SetActive(true);
      if (const Ref<Transform> refresh = ChildOf(ChildOf(list->GetTransform(), 1), 1)) {
        if (const Ref<Button> button = refresh->GetComponent<Button>()) {
          // The type is captured by value, as the click comes long after this loop has ended.
          button->onClick.Connect(this, [this, type] { CategoryRefresh(type); });
        }
      }
      stickerListDic.TryAdd(type, list->GetTransform());
    }
    SetStickerList(type);
  }
}

Ref<Transform> FaceTrackingUIManager::ListOf(StickerType type) const {
  const Ref<Transform>* const list = stickerListDic.Find(type);
  return list ? *list : nullptr;
}

// Without a list the record comes back empty, with no category code set either. SetStickerList
// passes it on as it is, so MakeButtonUI has to cope with missing parts.
StickerButtonParent FaceTrackingUIManager::GetButtonParent(StickerType stickerType) {
  const Ref<Transform> list = ListOf(stickerType);
  if (!list) return {};
  StickerButtonParent parent = ListParts(list);
  parent.categoryCode = CategoryEnum::GetCategoryCode(CategoryOf(stickerType));
  return parent;
}

void FaceTrackingUIManager::SetStickerList(StickerType stickerType) { MakeButtonUI(GetButtonParent(stickerType)); }

void FaceTrackingUIManager::OnCategoryClick() { ShowListsForToggles(categoryDic, stickerListDic); }

void FaceTrackingUIManager::CategoryRefresh(StickerType type) {
  // Hidden before the refill starts, so that whatever the refill does to the refresh object comes
  // later and stands.
  if (const Ref<Transform> refresh = ChildOf(ListOf(type), 1)) refresh->Owner()->SetActive(false);
  SetStickerList(type);
}

bool FaceTrackingUIManager::CheckStickerTypeCorrect(StickerType stickerType) const {
  // This is a separate list from stickerTypes, which decides what the panel offers: a kind can be
  // on the panel and still be refused here.
  return Contains(stickerTypesForController, stickerType);
}

void FaceTrackingUIManager::SetContentMode() {
  if (contentListUI) {
    // A slide down that is still running would switch the list off at its end, so it is killed
    // before the list is shown again.
    KillTweens(contentListUI);
    contentListUI->Owner()->SetActive(true);
    TweenAnchoredPositionY(contentListUI, 60, kModeSeconds);
  }
  // Relies on the order of the children of cameraUI: child 3 is scaled and moved, while children 0
  // and 1 fade in opposite directions. OnCameraMode uses the same indices, so reordering them in
  // the scene breaks both methods.
  if (const Ref<RectTransform> controls = ChildOf(cameraUI, 3).As<RectTransform>()) {
    TweenScale(controls, Vec3(0.6f), kModeSeconds);
    TweenAnchoredPositionY(controls, 13, kModeSeconds);
  }
  FadeGroup(ChildOf(cameraUI, 0), 0, false);
  FadeGroup(ChildOf(cameraUI, 1), 1, true);
}

void FaceTrackingUIManager::OnCameraMode() {
  if (contentListUI) {
    KillTweens(contentListUI);
    const Ref<RectTransform> list = contentListUI;
    // The list is switched off only at the end, as it would otherwise vanish before the slide
    // could be seen. The callback holds the list itself and not this manager.
    TweenAnchoredPositionY(list, -610, kModeSeconds).OnComplete({list, [list] { list->Owner()->SetActive(false); }});
  }
  if (const Ref<RectTransform> controls = ChildOf(cameraUI, 3).As<RectTransform>()) {
    TweenScale(controls, Vec3(1), kModeSeconds);
    TweenAnchoredPositionY(controls, 55, kModeSeconds);
  }
  FadeGroup(ChildOf(cameraUI, 0), 1, true);
  FadeGroup(ChildOf(cameraUI, 1), 0, false);
}

void FaceTrackingManagingInfo::Awake() {
  // A manager that was set beforehand is kept; otherwise one is looked for on this object and its
  // parents.
  if (!faceTrackingManager) faceTrackingManager = GetComponentInParent<FaceTrackingManager>();
}

void FaceTrackingManagingInfo::OnStickerMode() {
  isStickerMode = true;
  if (stickerUI) {
    KillTweens(stickerUI);
    stickerUI->Owner()->SetActive(true);
    TweenAnchoredPositionY(stickerUI, -250, kModeSeconds);
  }
  // Applies the toggles each time the panel opens, so that the list shown matches the chosen
  // category.
  OnCategoryClick();
  if (const Ref<CanvasGroup> group = cameraUI ? cameraUI->GetComponent<CanvasGroup>() : nullptr) {
    KillTweens(group);
    const Ref<RectTransform> camera = cameraUI;
    // The camera controls are switched off after the fade, not with it. SetCameraMode kills this
    // fade before it brings them back, or its end would hide them again.
    TweenAlpha(group, 0, kModeSeconds).OnComplete({camera, [camera] { camera->Owner()->SetActive(false); }});
  }
}

void FaceTrackingManagingInfo::SetCameraMode() {
  isStickerMode = false;
  if (stickerUI) {
    KillTweens(stickerUI);
    const Ref<RectTransform> list = stickerUI;
    TweenAnchoredPositionY(list, -610, kModeSeconds).OnComplete({list, [list] { list->Owner()->SetActive(false); }});
  }
  if (cameraUI) {
    // Switched on before the fade so that it can be seen. The alpha rises from wherever the last
    // fade left it, so a quick change back does not flicker.
    cameraUI->Owner()->SetActive(true);
    if (const Ref<CanvasGroup> group = cameraUI->GetComponent<CanvasGroup>()) {
      KillTweens(group);
      TweenAlpha(group, 1, kModeSeconds);
    }
  }
}

void FaceTrackingManagingInfo::OnCategoryClick() { ShowListsForToggles(categoryDic, stickerListDic); }

StickerButtonParent FaceTrackingManagingInfo::GetButtonParent(StickerType stickerType) {
  const Ref<Transform>* const list = stickerListDic.Find(stickerType);
  // Only a kind without an entry gives an empty record. An entry whose list is none still gets its
  // category code, with the other parts left unset.
  if (!list) return {};
  StickerButtonParent parent = ListParts(*list);
  parent.categoryCode = packages::CategoryEnum::GetCategoryCode(CategoryOf(stickerType));
  return parent;
}

void FaceTrackingManagingInfo::MakeButtonUI(const StickerButtonParent& parent) {
  if (parent.refreshUI) parent.refreshUI->SetActive(false);
}

void FaceTrackingManagingInfo::CreateSticker(Ref<Transform> item) {
  if (const auto info = item ? item->GetComponent<IFaceTrackingItemUIInfo>() : nullptr) {
    info->CreateStickerObject(faceAttachment);
  }
}

// Plain stickers add up, while every other kind holds one item at a time. With A selected, picking
// B leaves A and B for Sticker, but for HairBand A is switched off and only B remains. An item
// without an IFaceTrackingItemUIInfo changes nothing.
void FaceTrackingManagingInfo::SameTypeStickerCheck(Ref<Transform> item) {
  const auto info = item ? item->GetComponent<IFaceTrackingItemUIInfo>() : nullptr;
  if (!info) return;
  std::vector<Ref<IFaceTrackingItemUIInfo>>& selected = Selected(info->GetStickerType());
  if (info->GetStickerType() != StickerType::Sticker) {
    for (const auto& other : selected) {
      // SelectOff must not add to or remove from this list, which is being walked; the list is
      // emptied in one go afterwards.
      if (other) other->SelectOff();
    }
    selected.clear();
  }
  selected.push_back(info);
  info->SetSelectFlag(true);
}

// Serves the second pick of an item: true means it was selected and has now been removed, so the
// caller should not create it again. The item must both carry the select flag and stand in the
// list of its kind; otherwise nothing changes and the answer is false.
bool FaceTrackingManagingInfo::IsStickerAlreadySelected(Ref<Transform> item) {
  const auto info = item ? item->GetComponent<IFaceTrackingItemUIInfo>() : nullptr;
  if (!info || !info->CheckSelectFlagActivate()) return false;
  std::vector<Ref<IFaceTrackingItemUIInfo>>& selected = Selected(info->GetStickerType());
  const auto found = std::ranges::find(selected, info);
  if (found == selected.end()) return false;
  info->SelectOff();
  if (const Ref<FaceTrackingItemUIManager> handlers = FaceTrackingItemUIManager::Instance()) {
    // The handler runs while the item is still in the list, and found is used after it. A handler
    // that changes this list would leave that iterator invalid.
    handlers->UnSelectButtonFunc(info->GetStickerType(), info->ButtonData());
  }
  selected.erase(found);
  return true;
}

void FaceTrackingManagingInfo::DestroySticker(Ref<Transform> item) {
  // Switches the item off but leaves the list of selected items as it is; IsStickerAlreadySelected
  // is the call that also removes the entry.
  if (const auto info = item ? item->GetComponent<IFaceTrackingItemUIInfo>() : nullptr) info->SelectOff();
}

void FaceTrackingManagingInfo::UpdateFaceTrackingInfo(
    const Callback<void(StickerType, Ref<SceneObject>)>& actionForUpdate) {
  for (const auto& [type, items] : faceTrackingManager->faceTrackingManagingInfoDictionary) {
    if (items.empty()) return;
    if (type != StickerType::HairBand && type != StickerType::FacePaint) continue;
    for (const auto& item : items) {
      if (item) actionForUpdate(type, item->GetCreatedStickerObject());
    }
  }
}

bool FaceTrackingManagingInfo::CheckStickerTypeCorrect(StickerType type) const {
  return Contains(stickerTypesForController, type);
}

void FaceTrackingManagingInfo::OnDestroy() {
  for (const auto& item : faceTrackingItemUIInfos) {
    // The items are told before the list is emptied, since afterwards this object could no longer
    // reach them. Those already gone are skipped.
    if (item) item->SetNull();
  }
  faceTrackingItemUIInfos.clear();
  core::MemoryReleaseController::ReferenceRelease(this);
}

StickerButtonParent FaceTrackingManagingInfo_PreviousLife::GetButtonParent(StickerType stickerType) {
  const Ref<Transform>* const list = stickerListDic.Find(stickerType);
  // Unlike in the base class, no category code is filled in.
  return list ? ListParts(*list) : StickerButtonParent();
}

// Here even plain stickers hold one item at a time: the earlier ones are switched off before the
// new one is added. An item of another class, without a property record, or whose record names
// another kind is left unselected.
void FaceTrackingManagingInfo_PreviousLife::SameTypeStickerCheck(Ref<Transform> item) {
  const auto info = item ? item->GetComponent<IFaceTrackingItemUIInfo>() : nullptr;
  const auto life = info ? info.As<FaceTrackingStickerItemInfo>() : nullptr;
  if (!life || !life->previousLifeProperty || life->previousLifeProperty->newStickerTypeInfo != StickerType::Sticker) {
    return;
  }
  std::vector<Ref<IFaceTrackingItemUIInfo>>& selected = Selected(StickerType::Sticker);
  for (const auto& other : selected) {
    if (other) other->SelectOff();
  }
  selected.clear();
  selected.push_back(info);
  info->SetSelectFlag(true);
}

void FaceTrackingManagingInfo_PreviousLife::SetRandomState() {
  state = panel::FaceTrackingState::Rotate;
  // Makes the next turn that starts from a valid position begin at the first sticker instead of
  // the one after the current.
  isFirstRotate = true;
}

void FaceTrackingManagingInfo_PreviousLife::RotateStickerFunc() {
  // The check for an empty list is needed by RotateRegion, which takes a remainder by the number
  // of stickers and would divide by zero.
  if (!Selected(StickerType::Sticker).empty() && state == panel::FaceTrackingState::Rotate) RotateRegion();
}

// Hides the others without deselecting them, so they can come round again. An index beyond the
// list hides all of them.
void FaceTrackingManagingInfo_PreviousLife::ShowOnly(std::size_t index) {
  const auto& selected = Selected(StickerType::Sticker);
  for (std::size_t i = 0; i < selected.size(); ++i) {
    const Ref<SceneObject> sticker = selected[i] ? selected[i]->GetCreatedStickerObject() : nullptr;
    if (sticker) sticker->SetActive(i == index);
  }
}

void FaceTrackingManagingInfo_PreviousLife::RotateRegion() {
  // Time is added after the test, so the change comes on the call after the limit is reached. With
  // a duration of 0.1 and frames of 0.04, three calls bring the time to 0.12 and the fourth
  // changes the sticker and starts again from 0.
  if (presentTime < regionDurationTime) {
    presentTime += Time::Delta();
    return;
  }
  presentTime = 0;
  const int count = static_cast<int>(Selected(StickerType::Sticker).size());
  // A position outside the list, such as -1 or one left from a longer list, is replaced by a
  // random one. That branch does not use up isFirstRotate, so the following turn goes to 0. With 3
  // stickers, a start at -1 may give 2, then 0, 1, 2 and 0 again, as (2 + 1) % 3 is 0.
  if (selectStickerPos < 0 || selectStickerPos >= count) {
    selectStickerPos = Random::Range(0, count);
  } else if (std::exchange(isFirstRotate, false)) {
    selectStickerPos = 0;
  } else {
    selectStickerPos = (selectStickerPos + 1) % count;
  }
  ShowOnly(static_cast<std::size_t>(selectStickerPos));
}

// Ends the turns on the sticker now shown and deselects the rest. With A, B and C selected and
// position 1, A and C are switched off and the list becomes just B. If the position is outside the
// list, nothing is kept.
void FaceTrackingManagingInfo_PreviousLife::StopRotateRegion() {
  std::vector<Ref<IFaceTrackingItemUIInfo>>& selected = Selected(StickerType::Sticker);
  Ref<IFaceTrackingItemUIInfo> kept;
  for (std::size_t i = 0; i < selected.size(); ++i) {
    if (static_cast<int>(i) == selectStickerPos) {
      kept = selected[i];
    } else if (selected[i]) {
      selected[i]->SelectOff();
    }
  }
  selected.clear();
  if (kept) selected.push_back(kept);
  // The kept sticker is now the only entry, so its index is 0 whatever it was before. State None
  // then keeps RotateStickerFunc from turning further.
  selectStickerPos = 0;
  state = panel::FaceTrackingState::None;
}

void FaceTrackingManagingInfo_PreviousLife::OnDestroy() {
  if (bLocalTest) return;
  // The items get their SetNull here, before the templates and textures below are destroyed.
  FaceTrackingManagingInfo::OnDestroy();
  // The templates take their own meshes, materials and textures with them; the shaders are the player's, shared by
  // every content, and stay.
  for (const auto& life : previousLifeProperties) {
    // Destroys the loaded asset itself and not a copy in the scene, so no other holder may still
    // need the template.
    if (life && life->stickerObject) AssetRef<Asset>(life->stickerObject)->Destroy();
  }
  for (const auto& dialogue : previousLifeDialogueProperties) {
    if (!dialogue) continue;
    for (const auto& entry : dialogue->previousLifeDialogueTextStructs) {
      for (const auto& texture : entry.value) {
        if (texture) AssetRef<Asset>(texture)->Destroy();
      }
    }
  }
  // The entries refer to assets that have just been destroyed, so they are dropped at once.
  previousLifeProperties.clear();
  previousLifeDialogueProperties.clear();
}

// Both parameters are taken by value, because the task goes on over many frames after the caller
// has returned and a reference could dangle by then.
Task FaceTrackingThumbnailRequest::Load(std::string url, Action after) {
  HttpTransfer transfer({.url = std::move(url), .timeout = 30});
  while (!transfer.IsDone()) co_await NextFrame();
  const HttpResponse& response = transfer.Response();
  // Looked up after the wait, so it is the image present when the data arrives. With a failed
  // transfer or no image, the picture stays as it was.
  const Ref<RawImage> image = GetComponent<RawImage>();
  if (response.error.empty() && image) {
    try {
      image->texture = MakeAsset<Texture2D>(DecodeImage(AsBytes(response.body)));
    } catch (const std::exception& error) {
      LogWarning("A sticker thumbnail is not a picture: {}", error.what());
    }
  }
  // Runs after success and failure alike, so it means finished and not loaded. The component
  // serves one request and then removes itself.
  after();
  Destroy(this);
}

namespace FaceTrackingButtonThumbnail {

void GetThumbnail(const std::string&, const packages::ProductsData& product, Ref<RawImage> thumbnail,
                  Action afterDownLoadAction) {
  // With nothing to fill, the action still runs, at once and within this call, so a caller that
  // counts finished thumbnails is not left waiting.
  if (!thumbnail) return afterDownLoadAction();
  // The request sits on the thumbnail's own object, which is how Load finds the image with
  // GetComponent. Each call adds its own component, so several requests can run side by side.
  const auto request = thumbnail->Owner()->AddComponent<FaceTrackingThumbnailRequest>();
  request->StartTask(request->Load(product.thumbnailURL, std::move(afterDownLoadAction)));
}

}  // namespace FaceTrackingButtonThumbnail

}  // namespace quorva::content::face
