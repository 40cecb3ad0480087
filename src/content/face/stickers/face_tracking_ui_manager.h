#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/face/stickers/face_tracking_item_ui.h"
#include "content/face/stickers/face_tracking_manager.h"
#include "packages/cloud/code_tables.h"
#include "packages/model/api_answers.h"
#include "platform/scene/task.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace quorva::content::face {

class LoadFaceTrackingButtonData;

/// The catalogue category whose code the panel's list of a kind asks for: face paint is "Tattoo".
packages::CategoryEnum::Category CategoryOf(StickerType type);

/// Where a kind's buttons go: the content of its list's scroll view, the list's refresh object and the category code.
struct StickerButtonParent {
  Ref<RectTransform> rectTrans;
  Ref<SceneObject> refreshUI;
  std::optional<std::string> categoryCode;
};

/// The category toggles of an in-app sticker panel, one list for each, and the two modes that swap the camera
/// controls for the sticker list. Only the template's controls call it.
class FaceTrackingUIManager : public Behaviour {
 public:
  void Init(Ref<FaceTrackingManager> manager);
  /// Shows each kind's list exactly while its toggle is on.
  void OnCategoryClick();
  void CategoryRefresh(StickerType type);
  void SetContentMode();
  void OnCameraMode();
  bool CheckStickerTypeCorrect(StickerType stickerType) const;
  void SetStickerList(StickerType stickerType);
  Ref<Transform> ListOf(StickerType type) const;

 protected:
  virtual StickerButtonParent GetButtonParent(StickerType stickerType);
  virtual void MakeButtonUI(const StickerButtonParent&) {}

  Ref<FaceTrackingManager> faceTrackingManager;
  Ref<LoadFaceTrackingButtonData> loadFaceTrackingButtonDataManager;
  std::vector<StickerType> stickerTypes;
  std::vector<StickerType> stickerTypesForController;
  Ref<Transform> parentCategory;
  Ref<Transform> parentStickerList;
  Ref<SceneObject> categoryTemplate;
  Ref<SceneObject> stickerListTemplate;
  Ref<SceneObject> stickerTemplate;
  Ref<RectTransform> contentListUI;
  Ref<RectTransform> cameraUI;
  OrderedMap<StickerType, Ref<Transform>> categoryDic;
  OrderedMap<StickerType, Ref<Transform>> stickerListDic;
  std::vector<Ref<IFaceTrackingItemUIInfo>> faceTrackingItemUIInfos;

 private:
  void Start() override { Init(faceTrackingManager); }

  QUORVA_DESCRIBE(FaceTrackingUIManager, Behaviour,
                  Fields(faceTrackingManager, loadFaceTrackingButtonDataManager, stickerTypes,
                         stickerTypesForController, parentCategory, parentStickerList, categoryTemplate,
                         stickerListTemplate, stickerTemplate, contentListUI, cameraUI),
                  Methods(OnCategoryClick, SetContentMode, OnCameraMode));
};

/// What a panel offers of its selected items. Nothing calls it yet.
class IFaceTrackingManager : public Behaviour {
 public:
  virtual void UpdateFaceTrackingInfo(const Callback<void(StickerType, Ref<SceneObject>)>& actionForUpdate) = 0;
  virtual bool GetQELLoadSuccess() const = 0;
  virtual void SetQELLoadSuccess(bool loaded) = 0;
  virtual const Action& GetBeforeStickerSelect() const = 0;
  virtual void SetBeforeStickerSelect(Action action) = 0;
  /// The panel as the class that the caller expects; throws for another.
  template <class T>
  Ref<T> ChangeType() {
    const Ref<T> panel = Ref<IFaceTrackingManager>(this).As<T>();
    if (!panel) Fail("invalid cast of {} to {}", Type().name, SimpleName(typeid(T)));
    return panel;
  }
  virtual bool CheckStickerTypeCorrect(StickerType type) const = 0;
  virtual bool CheckIsLocalTest() const = 0;

 private:
  QUORVA_DESCRIBE(IFaceTrackingManager, Behaviour);
};

/// The panel's own rule of selected items, kept in the sticker manager's `faceTrackingManagingInfoDictionary`.
class FaceTrackingManagingInfo : public IFaceTrackingManager {
 public:
  void OnStickerMode();
  void CancelStickerMode() { SetCameraMode(); }
  void OnCategoryClick();
  void CreateSticker(Ref<Transform> item);
  virtual bool IsStickerAlreadySelected(Ref<Transform> item);
  virtual void SameTypeStickerCheck(Ref<Transform> item);
  virtual void SetCameraMode();
  void DestroySticker(Ref<Transform> item);
  /// Visits the selected items by kind, up to the first empty list; hands on those of hair bands and face paint.
  void UpdateFaceTrackingInfo(const Callback<void(StickerType, Ref<SceneObject>)>& actionForUpdate) override;
  bool CheckStickerTypeCorrect(StickerType type) const override;
  bool CheckIsLocalTest() const override { return bLocalTest; }
  bool GetQELLoadSuccess() const override { return bCheckQELLoadingSuccess; }
  void SetQELLoadSuccess(bool loaded) override { bCheckQELLoadingSuccess = loaded; }
  const Action& GetBeforeStickerSelect() const override { return BeforeStickerSelect; }
  void SetBeforeStickerSelect(Action action) override { BeforeStickerSelect = std::move(action); }
  bool IsStickerMode() const { return isStickerMode; }

  Action BeforeStickerSelect;

 protected:
  virtual StickerButtonParent GetButtonParent(StickerType stickerType);
  /// Hides the refresh object.
  virtual void MakeButtonUI(const StickerButtonParent& parent);
  std::vector<Ref<IFaceTrackingItemUIInfo>>& Selected(StickerType type) {
    return faceTrackingManager->ManagingInfoList(type);
  }
  /// Unless authored, the sticker manager is the nearest above.
  void Awake() override;
  void OnDestroy() override;

  Ref<FaceTrackingManager> faceTrackingManager;
  Ref<RectTransform> stickerUI;
  Ref<RectTransform> cameraUI;
  Ref<Transform> faceAttachment;
  bool isStickerMode = false;
  bool bLocalTest = false;
  bool bCheckQELLoadingSuccess = false;
  std::vector<StickerType> stickerTypes;
  std::vector<StickerType> stickerTypesForController;
  OrderedMap<StickerType, Ref<Transform>> categoryDic;
  OrderedMap<StickerType, Ref<Transform>> stickerListDic;
  std::vector<Ref<IFaceTrackingItemUIInfo>> faceTrackingItemUIInfos;

 private:
  QUORVA_DESCRIBE(FaceTrackingManagingInfo, IFaceTrackingManager,
                  Fields(faceTrackingManager, stickerUI, cameraUI, faceAttachment, isStickerMode, bLocalTest,
                         stickerTypes, stickerTypesForController),
                  Methods(OnStickerMode, CancelStickerMode, OnCategoryClick));
};

namespace panel {
QUORVA_ENUM(FaceTrackingState, None, Rotate);
}  // namespace panel

/// The panel's previous-life cycle over its selected stickers.
class FaceTrackingManagingInfo_PreviousLife final : public FaceTrackingManagingInfo {
 public:
  void RotateStickerFunc();
  void RotateRegion();
  void SetRandomState();
  /// Keeps only the item at the current position.
  void StopRotateRegion();
  void TurnOffDialogue() {}
  void SameTypeStickerCheck(Ref<Transform> item) override;
  int SelectStickerPos() const { return selectStickerPos; }
  void SetSelectStickerPos(int pos) { selectStickerPos = pos; }

 protected:
  StickerButtonParent GetButtonParent(StickerType stickerType) override;
  void OnDestroy() override;

 private:
  void ShowOnly(std::size_t index);

  panel::FaceTrackingState state = panel::FaceTrackingState::None;
  std::vector<Shared<PreviousLifeProperty>> previousLifeProperties;
  std::vector<Shared<PreviousLifeDialogueProperty>> previousLifeDialogueProperties;
  int selectStickerPos = 0;
  float presentTime = 0;
  float regionDurationTime = 0.25f;
  bool isFirstRotate = false;

  QUORVA_DESCRIBE(FaceTrackingManagingInfo_PreviousLife, FaceTrackingManagingInfo,
                  Fields(previousLifeProperties, previousLifeDialogueProperties),
                  Methods(RotateStickerFunc, SetRandomState, StopRotateRegion, TurnOffDialogue));
};

/// One thumbnail's request, on the raw image's object, so that it ends with the image.
class FaceTrackingThumbnailRequest final : public Behaviour {
 public:
  Task Load(std::string url, Action after);

 private:
  QUORVA_DESCRIBE(FaceTrackingThumbnailRequest, Behaviour);
};

/// Loads a product's list picture into a raw image; on a failure the image keeps no picture. The action runs once
/// the request has ended, either way.
namespace FaceTrackingButtonThumbnail {
void GetThumbnail(const std::string& categoryCode, const packages::ProductsData& product, Ref<RawImage> thumbnail,
                  Action afterDownLoadAction);
}  // namespace FaceTrackingButtonThumbnail

}  // namespace quorva::content::face
