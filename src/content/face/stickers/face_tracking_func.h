#pragma once

#include <string>
#include <vector>

#include "content/face/stickers/face_tracking_manager.h"

namespace quorva::content::face {

/// The operations on created stickers, over the manager's tables.
/// The stickers are copies under their parents (the face attachment by default), listed in the manager's tables; they
/// go when removed here, or with their parents.
class FaceTrackingFunc : public Behaviour {
 public:
  /// A hook that blocks a pick when true; nothing blocks here.
  virtual bool CheckOlderVersion(const FaceTrackingButtonData&) { return false; }
  bool CheckStickerIgnore(StickerType stickerType) const;
  /// Removes every created sticker of the kind.
  virtual void SameTypeStickerCheckFunc(StickerType stickerType);
  /// Whether a created sticker of the kind has the key; if so, runs `selectOff` first.
  virtual bool IsStickerAlreadySelectedFunc(StickerType stickerType, const std::string& key, const Action& selectOff);
  /// Removes the first created sticker of the kind with the key.
  virtual void DeleteSticker(StickerType stickerType, const std::string& key);
  /// A copy of the template under the parent (none: the face attachment), listed as created.
  Ref<SceneObject> CreateStikcer(StickerType stickerType, const AssetRef<Template>& stickerObject,
                                 Ref<Transform> parent, const std::string& key);
  /// Shows the created sticker at `pos`, which wraps to 0 past the end, and hides the others of the kind.
  void TurnOnSticker(StickerType stickerType, int& pos);
  /// Removes every created sticker of the kind, and empties its list.
  void RemoveAll(StickerType stickerType);

  FaceTrackingManager::ByType<FaceTrackStickerInfo>& facetrackingStickerDictionary() const {
    return faceTrackingManager->facetrackingStickerDictionary;
  }

  Ref<FaceTrackingManager> faceTrackingManager;
  std::vector<StickerType> IgnoreStickerList;
  Action BeforeStickerSelect;

 private:
  QUORVA_DESCRIBE(FaceTrackingFunc, Behaviour, Fields(faceTrackingManager, IgnoreStickerList));
};

/// The previous-life content's operations: those of its base.
class FaceTrackingFunc_PreviousLife final : public FaceTrackingFunc {
  QUORVA_DESCRIBE(FaceTrackingFunc_PreviousLife, FaceTrackingFunc);
};

}  // namespace quorva::content::face
