#pragma once

#include <string>
#include <vector>

#include "capture/ui/sticker_selection.h"
#include "content/face/stickers/face_tracking_func.h"

namespace quorva::content::face {

class LoadFaceTrackingButtonData;

/// The rule of a pick: a sticker already on the face is removed, and the host told; any other replaces the stickers
/// of its kind (unless the kind is ignored) and is created. Only `Sticker` has handlers, so picks of other kinds
/// change nothing.
///
/// While enabled, its content's own interface (`contentUIList`) hangs under the capture interface, so that it is in
/// photos and videos.
class FaceTrackingFuncController : public capture::StickerSelection {
 public:
  virtual void Init() {}
  void OnStickerSelect(const std::string& nodeId, Shared<FaceTrackingButtonData> itemInfo) override;
  virtual void StickerSelectFunc(Shared<FaceTrackingButtonData> itemInfo, const std::string& nodeId);
  virtual void CreateSticker(Shared<FaceTrackingButtonData> itemInfo, const std::string& nodeId);
  virtual void SetButtonAction();
  virtual void SameTypeStickerCheck(Shared<FaceTrackingButtonData> item);
  virtual void SameTypeStickerCheckFunc(Shared<FaceTrackingButtonData> item);
  void DestroySticker(Shared<FaceTrackingButtonData> itemInfo);
  bool IsStickerAlreadySelected(const std::string& nodeId, Shared<FaceTrackingButtonData> item);
  bool IsStickerAlreadySelectedFunc(StickerType stickerType, const std::string& key, const Action& action);
  /// Removes every sticker of every kind that has been picked; the buttons stay loaded.
  void DeleteAllDictionaryData();
  void DeleteAllDictionaryDataFunc(StickerType stickerType);
  bool CheckStickerTypeCorrect(StickerType stickerType) const;

  const OrderedMap<std::string, Shared<FaceTrackingButtonData>>& faceTrackingButtonDataDic() const {
    return faceTrackingManager->faceTrackingButtonDataDic;
  }

  Ref<FaceTrackingManager> faceTrackingManager;
  Ref<LoadFaceTrackingButtonData> loadFaceTrackingButtonDataManager;
  Ref<FaceTrackingFunc> faceTrackingFunc;
  std::vector<StickerType> stickerTypesForController;
  std::vector<Ref<SceneObject>> contentUIList;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Hides the flags of the kind's selected buttons, forgets them, and removes its created stickers.
  void ClearSelection(StickerType stickerType);

 private:
  QUORVA_DESCRIBE(FaceTrackingFuncController, StickerSelection,
                  Fields(faceTrackingManager, loadFaceTrackingButtonDataManager, faceTrackingFunc,
                         stickerTypesForController, contentUIList));
};

}  // namespace quorva::content::face
