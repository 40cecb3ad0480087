/*
 * Routes each sticker event to the handlers registered for its kind. AddDicAction fills five
 * tables keyed by StickerType, and the other calls look their kind up in one table and run what
 * they find. A kind that was never registered is no error: its events do nothing and its
 * already-selected test answers false. Registration therefore has to come before the first pick of
 * that kind.
 */
#include "content/face/stickers/face_tracking_item_ui_manager.h"

#include "core/behaviour/memory_release_controller.h"
#include "core/behaviour/singleton.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"

namespace quorva::content::face {

Ref<FaceTrackingItemUIManager> FaceTrackingItemUIManager::Instance() {
  if (!core::FindInstance(instance))
    LogError("There is no Data About FaceTrackingItemUIManager. Please Check about it");
  return instance;
}

void FaceTrackingItemUIManager::OnDestroy() { core::MemoryReleaseController::ReferenceRelease(this); }

void FaceTrackingItemUIManager::AddDicAction(StickerType stickerType, CreateAction createAction,
                                             DeleteAction deleteAction, AlreadySelectFunc alreadySelectFunc,
                                             SameTypeAction sameTypeCheckAction, DeleteAllAction deleteAllDicAction) {
  // Indexing makes an empty list for the kind in both tables of the manager, so the kind is
  // present there before its first sticker. Lists that already exist keep their contents. Without
  // a manager the handlers are still registered.
  if (faceTrackingManager) {
    (void)faceTrackingManager->facetrackingStickerDictionary[stickerType];
    (void)faceTrackingManager->facetrackingButtonDataDictionary[stickerType];
  }
  createActions.TryAdd(stickerType, std::move(createAction));
  deleteActions.TryAdd(stickerType, std::move(deleteAction));
  alreadySelectFuncs.TryAdd(stickerType, std::move(alreadySelectFunc));
  sameTypeActions.TryAdd(stickerType, std::move(sameTypeCheckAction));
  deleteAllActions.TryAdd(stickerType, std::move(deleteAllDicAction));
}

void FaceTrackingItemUIManager::SelectButtonFunc(StickerType stickerType, const std::string& nodeId,
                                                 Shared<FaceTrackingButtonData> item) {
  if (const CreateAction* const action = createActions.Find(stickerType)) (*action)(item, nodeId);
}

void FaceTrackingItemUIManager::UnSelectButtonFunc(StickerType stickerType, Shared<FaceTrackingButtonData> item) {
  if (const DeleteAction* const action = deleteActions.Find(stickerType)) (*action)(item);
}

bool FaceTrackingItemUIManager::IsStickerAlreadySelectedFunc(StickerType stickerType, const std::string& key,
                                                             const Action& action) {
  const AlreadySelectFunc* const test = alreadySelectFuncs.Find(stickerType);
  // A true answer comes from the handler alone, which is also given the action; this method never
  // runs the action itself.
  return test && (*test)(stickerType, key, action);
}

void FaceTrackingItemUIManager::SameTypeCheckFunc(StickerType stickerType, Shared<FaceTrackingButtonData> item) {
  if (const SameTypeAction* const action = sameTypeActions.Find(stickerType)) (*action)(item);
}

void FaceTrackingItemUIManager::DeleteAllDictionaryData(StickerType stickerType) {
  if (const DeleteAllAction* const action = deleteAllActions.Find(stickerType)) (*action)(stickerType);
}

}  // namespace quorva::content::face
