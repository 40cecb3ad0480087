#pragma once

#include <string>
#include <vector>

#include "content/face/stickers/ar_core_face_tracking_controller.h"
#include "content/face/stickers/sticker_records.h"
#include "platform/base/callback.h"
#include "platform/base/ordered_map.h"

namespace quorva::content::face {

class FaceTrackingFuncController;
class IFaceTrackingItemUIInfo;

/// One created sticker: the copy of its template under the face attachment, and the region on the copy's root.
/// It is a value of the manager's table, whose entry it is; the copy belongs to the scene until `SelectOff` destroys
/// it.
struct FaceTrackStickerInfo {
  FaceTrackStickerInfo() = default;
  FaceTrackStickerInfo(const AssetRef<Template>& stickerObject, Ref<Transform> parent, std::string key);

  /// Destroys the copy.
  void SelectOff();

  Ref<SceneObject> createdStickerObject;
  Ref<IFaceTrackingRegion> faceTrackingRegion;  ///< None for a template without one: such a sticker is not placed.
  std::string key;
};

/// The root of a sticker content: the tables of loaded buttons, selected buttons and created stickers, and the frame
/// loop that keeps every created sticker on the face while one is present.
/// It holds the tables for its own life; a button is shared with whoever takes it from them.
class FaceTrackingManager final : public Behaviour {
 public:
  template <class T>
  using ByType = OrderedMap<StickerType, std::vector<T>>;

  /// Runs once in every frame with a face, before the stickers are placed.
  void AddActionForUpdate(Action action) { ActionForUpdate.push_back(std::move(action)); }
  void SetActionForUpdate(Action action) { ActionForUpdate = {std::move(action)}; }
  /// The panel's selected items of a kind; the list is made on first use.
  std::vector<Ref<IFaceTrackingItemUIInfo>>& ManagingInfoList(StickerType type) {
    return faceTrackingManagingInfoDictionary[type];
  }

  ByType<FaceTrackStickerInfo> facetrackingStickerDictionary;                         ///< The created stickers.
  ByType<Shared<FaceTrackingButtonData>> facetrackingButtonDataDictionary;            ///< The selected buttons.
  ByType<Ref<IFaceTrackingItemUIInfo>> faceTrackingManagingInfoDictionary;            ///< The panel's selected items.
  OrderedMap<std::string, Shared<FaceTrackingButtonData>> faceTrackingButtonDataDic;  ///< Every loaded button.
  std::vector<Action> ActionForUpdate;

  Ref<ARCoreFaceTrackingController> faceTrackingController;
  Ref<FaceTrackingFuncController> faceTrackingFuncController;  ///< Unless authored, the one on this object.
  Ref<Transform> faceAttachment;                               ///< Unless authored, "FaceAttachment".
  bool waitForIEnumerator = false;                             ///< Start-up is done.

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  QUORVA_DESCRIBE(FaceTrackingManager, Behaviour, Fields(faceTrackingFuncController, faceAttachment));
};

}  // namespace quorva::content::face
