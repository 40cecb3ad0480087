#pragma once

#include <string>
#include <vector>

#include "content/face/stickers/face_tracking_region.h"
#include "content/face/stickers/sticker_records.h"
#include "platform/base/error.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"

namespace quorva::content::face {

/// The base of the panel's list items: an item as the class that the caller expects.
class GetItemUIClassType : public Behaviour {
 public:
  /// Throws when the item is not a `T`.
  template <class T>
  Ref<T> GetClass() {
    const Ref<T> item = Ref<GetItemUIClassType>(this).As<T>();
    if (!item) Fail("invalid cast of {} to {}", Type().name, SimpleName(typeid(T)));
    return item;
  }

 private:
  QUORVA_DESCRIBE(GetItemUIClassType, Behaviour);
};

/// One item of the in-app panel's lists: a sticker it can create under a parent, with its picture and flags.
class IFaceTrackingItemUIInfo : public GetItemUIClassType {
 public:
  /// `otherObjectArray`: the item's previous life and its dialogue, when it has them.
  virtual void Init(const Action& selectButtonAction, const std::vector<Value>& otherObjectArray) = 0;
  virtual void CreateStickerObject(Ref<Transform> parent) = 0;
  virtual StickerType GetStickerType() const = 0;
  virtual void SelectOff() = 0;
  virtual void SetSelectFlag(bool isActive) = 0;
  virtual bool CheckSelectFlagActivate() const = 0;
  virtual Ref<SceneObject> GetCreatedStickerObject() const = 0;
  virtual Ref<IFaceTrackingRegion> GetFaceTrackingRegion() const = 0;
  virtual void SetNull() = 0;
  virtual Ref<RawImage> Thumbnail() const = 0;
  virtual void SetThumbnail(Ref<RawImage> image) = 0;
  virtual Ref<Button> GetButton() const = 0;
  virtual std::string Key() const = 0;
  virtual void SetKey(std::string key) = 0;
  virtual Ref<SceneObject> SelectFlag() const = 0;
  virtual Shared<capture::FaceTrackingButtonData> ButtonData() const = 0;
  virtual void SetButtonData(Shared<capture::FaceTrackingButtonData> data) = 0;

 private:
  QUORVA_DESCRIBE(IFaceTrackingItemUIInfo, GetItemUIClassType);
};

/// A list item for one previous life, or one sticker.
/// The sticker that it creates is a copy under the parent given, destroyed when the item loses its selection.
class FaceTrackingStickerItemInfo : public IFaceTrackingItemUIInfo {
 public:
  void Init(const Action& selectButtonAction, const std::vector<Value>& otherObjectArray) override;
  void CreateStickerObject(Ref<Transform> parent) override;
  StickerType GetStickerType() const override;
  void SelectOff() override;
  void SetSelectFlag(bool isActive) override;
  bool CheckSelectFlagActivate() const override { return selectFlag && selectFlag->ActiveSelf(); }
  Ref<SceneObject> GetCreatedStickerObject() const override { return createdStickerObject; }
  Ref<IFaceTrackingRegion> GetFaceTrackingRegion() const override { return faceTrackingRegion; }
  void SetNull() override;
  Ref<RawImage> Thumbnail() const override { return thumbnail; }
  void SetThumbnail(Ref<RawImage> image) override { thumbnail = image; }
  Ref<Button> GetButton() const override { return button; }
  std::string Key() const override { return previousLifeProperty ? previousLifeProperty->id : id; }
  void SetKey(std::string key) override { id = std::move(key); }
  Ref<SceneObject> SelectFlag() const override { return selectFlag; }
  Shared<capture::FaceTrackingButtonData> ButtonData() const override { return faceTrackingButtonData; }
  void SetButtonData(Shared<capture::FaceTrackingButtonData> data) override {
    faceTrackingButtonData = std::move(data);
  }

  Shared<PreviousLifeProperty> previousLifeProperty;
  Shared<PreviousLifeDialogueProperty> dialogueProperty;

 protected:
  void OnDestroy() override { SetNull(); }

  Ref<SceneObject> createdStickerObject;
  Ref<IFaceTrackingRegion> faceTrackingRegion;
  Ref<RawImage> thumbnail;
  Ref<Button> button;
  Ref<SceneObject> downloadFlag;
  Ref<SceneObject> selectFlag;
  std::string id;
  Shared<capture::FaceTrackingButtonData> faceTrackingButtonData;

 private:
  QUORVA_DESCRIBE(FaceTrackingStickerItemInfo, IFaceTrackingItemUIInfo,
                  Fields(thumbnail, button, downloadFlag, selectFlag, id));
};

/// An item of a row: losing its selection keeps its properties, so that it can be picked again.
class FaceTrackingStickerItemChildInfo final : public FaceTrackingStickerItemInfo {
 public:
  void SelectOff() override;

 private:
  void Start() override;

  QUORVA_DESCRIBE(FaceTrackingStickerItemChildInfo, FaceTrackingStickerItemInfo);
};

/// A list row that stands for a group of items.
class StickerItemListUI final : public Behaviour {
 public:
  void Init(const Action& selectButtonAction, const std::vector<Value>& otherObjectArray);
  /// Deselects each of its items and forgets them; a row without items stays as it is.
  void SelectOff();

  Ref<RawImage> thumbnail;
  Ref<Button> button;
  Ref<SceneObject> downloadFlag;
  Ref<SceneObject> selectFlag;
  std::vector<Ref<FaceTrackingStickerItemInfo>> stickerItemListInfo;

 private:
  void Start() override;

  QUORVA_DESCRIBE(StickerItemListUI, Behaviour, Fields(thumbnail, button, downloadFlag, selectFlag));
};

}  // namespace quorva::content::face
