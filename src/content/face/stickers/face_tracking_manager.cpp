/*
 * Starts face tracking and, in each frame with a face, places the created stickers on it. Start
 * finds the attachment, sets up the tracking controller and then the function controller, and last
 * raises the flag that lets Update work. Update runs the registered actions first and then passes
 * each sticker's region to the tracking controller. FaceTrackStickerInfo makes and destroys the
 * copies being placed.
 */
#include "content/face/stickers/face_tracking_manager.h"

#include "content/face/stickers/face_tracking_func_controller.h"
#include "core/behaviour/memory_release_controller.h"
#include "platform/base/log.h"

namespace quorva::content::face {

FaceTrackStickerInfo::FaceTrackStickerInfo(const AssetRef<Template>& stickerObject, Ref<Transform> parent,
                                           std::string key)
    : key(std::move(key)) {
  // In this body, key means the parameter, which has already been moved from; the stored text is
  // in this->key.
  createdStickerObject = Instantiate(stickerObject, parent);
  faceTrackingRegion = createdStickerObject->GetComponent<IFaceTrackingRegion>();
}

void FaceTrackStickerInfo::SelectOff() {
  if (createdStickerObject) Destroy(createdStickerObject);
  // Clearing the reference makes a second call do nothing.
  createdStickerObject = nullptr;
}

void FaceTrackingManager::Start() {
  if (!faceAttachment) {
    const Ref<SceneObject> found = SceneObject::Find("FaceAttachment");
    if (found) {
      faceAttachment = found->GetTransform();
    } else {
      LogError("Can't find FaceAttachment. Make sure it's on or exist");
    }
  }
  faceTrackingController = GetComponent<ARCoreFaceTrackingController>();
  if (faceTrackingController) {
    // The attachment is handed over before SetInterface and Init, so both can already find it; one
    // that the controller already has is kept.
    if (!faceTrackingController->faceAttachment) faceTrackingController->faceAttachment = faceAttachment;
    faceTrackingController->SetInterface();
    faceTrackingController->Interface()->Init();
  } else {
    LogError("FaceTrackingManager has no ARCoreFaceTrackingController on its object");
  }
  if (!faceTrackingFuncController) faceTrackingFuncController = GetComponent<FaceTrackingFuncController>();
  if (faceTrackingFuncController) {
    faceTrackingFuncController->Init();
    faceTrackingFuncController->SetButtonAction();
  }
  waitForIEnumerator = true;
}

void FaceTrackingManager::Update() {
  if (!waitForIEnumerator || !faceTrackingController || !faceTrackingController->CheckAugmentFace()) return;
  // Runs over a copy, because an action may add or replace actions while it runs, which would
  // invalidate the loop. An action added now first runs in the next frame.
  for (const Action& action : std::vector(ActionForUpdate)) action();
  for (auto& [type, stickers] : facetrackingStickerDictionary) {
    if (stickers.empty() || !faceTrackingFuncController || !faceTrackingFuncController->CheckStickerTypeCorrect(type)) {
      continue;
    }
    // A copy: placing runs no one's code, but a sticker may be gone by the next frame.
    for (const FaceTrackStickerInfo& sticker : std::vector(stickers)) {
      // A template without a region stays where it put its sticker.
      if (sticker.faceTrackingRegion) faceTrackingController->_UpdateRegions(type, *sticker.faceTrackingRegion);
    }
  }
}

void FaceTrackingManager::OnDestroy() { core::MemoryReleaseController::ReferenceRelease(this); }

}  // namespace quorva::content::face
