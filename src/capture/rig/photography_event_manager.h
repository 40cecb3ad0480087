#pragma once

#include "capture/rig/content_ui_holder.h"
#include "capture/rig/frame_sticker_controller.h"
#include "capture/rig/photographing_manager.h"
#include "capture/rig/resolution_controller_v2.h"
#include "core/capture/photography_config.h"

namespace quorva::capture {

/// The front of `C_Photography`: turns its requests into calls on the rig, keeps the running content's render
/// settings, and has the interface hidden for the length of a capture.
/// It sits on the rig's object and refers to its parts. Each sub-camera that a content adds gets a
/// `CameraCustomRender` on its own object, replaced at each request, and gone with the camera.
class PhotographyEventManager final : public core::QuorvaARBehavior {
 public:
  const core::PhotographyConfig& RenderSettings() const { return renderSettings_; }

 private:
  void OnEnable() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;

  void ChangeARCamera(Arguments args);
  void EnablePhotographyManager();
  void DisablePhotographyManager();
  void AddSubCamera(Arguments args);

  void ChangeVideoQuality(Arguments args);
  void PhotoCapture();
  void StartRecording(Arguments args);
  void StopRecording() { photographingMgr->Stop_Recording(); }
  void CancelRecording() { photographingMgr->Cancel_Recording(); }
  void UIElementShow();
  void PhotoEnded();

  void SetFullScreen();
  void SetSquareScreen();
  void GetQuorvaFolderPath();
  void DeleteAllMediaFiles();

  void SetContentUIParent(Arguments args);
  void DestroyContentUIParent() { inCreasePhotographingUIContent->DestroyUIContents(); }
  void SetStickerFrameTexture(Arguments args);
  void ClearStickerFrame() { frameStickerController->ClearUI(); }

  bool IsPhotographyEnable = false;  ///< The render chain is built.
  Ref<PhotographingManager> photographingMgr;
  Ref<PhotographingResolutionController_V2> photographingResolutionController;
  Ref<PhotographingFrameStickerController> frameStickerController;
  Ref<InCreasePhotographingUIContent> inCreasePhotographingUIContent;
  Ref<Graphic> BlackScreen;  ///< Covers the view until there is a camera.
  Ref<CanvasGroup> PhotographyCanvas;
  core::PhotographyConfig renderSettings_;

  QUORVA_DESCRIBE(PhotographyEventManager, core::QuorvaARBehavior,
                  Fields(photographingMgr, photographingResolutionController, frameStickerController,
                         inCreasePhotographingUIContent, BlackScreen, PhotographyCanvas, renderSettings_));
};

}  // namespace quorva::capture
