#pragma once

#include <string>

#include "content/face/stickers/face_tracking_manager.h"

namespace quorva::content::face {

/// The handlers of each kind of sticker: what a pick, a removal, the already-selected test, a same-kind pick and a
/// removal of all do. The first registration of a kind wins.
/// It keeps the handlers for its own life; each is bound to the object that registered it, and does nothing once that
/// object is gone.
class FaceTrackingItemUIManager final : public Behaviour {
 public:
  using CreateAction = Callback<void(Shared<FaceTrackingButtonData>, const std::string&)>;
  using DeleteAction = Callback<void(Shared<FaceTrackingButtonData>)>;
  using AlreadySelectFunc = Callback<bool(StickerType, const std::string&, const Action&)>;
  using SameTypeAction = Callback<void(Shared<FaceTrackingButtonData>)>;
  using DeleteAllAction = Callback<void(StickerType)>;

  /// The scene's manager, found on first use and then kept while it lives; without one, an error and none.
  static Ref<FaceTrackingItemUIManager> Instance();

  void AddDicAction(StickerType stickerType, CreateAction createAction, DeleteAction deleteAction,
                    AlreadySelectFunc alreadySelectFunc, SameTypeAction sameTypeCheckAction,
                    DeleteAllAction deleteAllDicAction);
  void SelectButtonFunc(StickerType stickerType, const std::string& nodeId, Shared<FaceTrackingButtonData> item);
  void UnSelectButtonFunc(StickerType stickerType, Shared<FaceTrackingButtonData> item);
  bool IsStickerAlreadySelectedFunc(StickerType stickerType, const std::string& key, const Action& action);
  void SameTypeCheckFunc(StickerType stickerType, Shared<FaceTrackingButtonData> item);
  void DeleteAllDictionaryData(StickerType stickerType);

  Ref<FaceTrackingManager> faceTrackingManager;

 private:
  static inline Ref<FaceTrackingItemUIManager> instance;  ///< The first found, until it is gone.

  void OnDestroy() override;

  OrderedMap<StickerType, CreateAction> createActions;
  OrderedMap<StickerType, DeleteAction> deleteActions;
  OrderedMap<StickerType, AlreadySelectFunc> alreadySelectFuncs;
  OrderedMap<StickerType, SameTypeAction> sameTypeActions;
  OrderedMap<StickerType, DeleteAllAction> deleteAllActions;

  QUORVA_DESCRIBE(FaceTrackingItemUIManager, Behaviour, Fields(faceTrackingManager));
};

}  // namespace quorva::content::face
