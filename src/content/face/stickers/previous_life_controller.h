#pragma once

#include <optional>

#include "content/face/stickers/face_tracking_func_controller.h"
#include "core/bus/message_customer.h"
#include "core/capture/resolution_controller.h"
#include "platform/ui/raw_image.h"

namespace quorva::content::face {

namespace roulette {
QUORVA_ENUM(FaceTrackingState, None, Rotate);
}  // namespace roulette

/// The previous-life roulette: on a "PVL-RND" node it shows the content's stickers on the face one after another,
/// in their order, a quarter second each, with a dialogue picture of the same number in the host's language. A
/// capture freezes it on the current pair; the capture interface's return lets it go on. Time counts only in frames
/// with a face.
class FaceTrackingFuncController_PreviousLife final : public FaceTrackingFuncController {
 public:
  void Init() override;
  /// Starts the cycle afresh from the first sticker.
  void RandomFunc(StickerType stickerType);
  void CheckState();
  void SwitchingSticker();
  void DeleteAllSticker();
  void CreateAllSticker();

  void OnStickerSelect(const std::string& nodeId, Shared<FaceTrackingButtonData> itemInfo) override;
  void StickerSelectFunc(Shared<FaceTrackingButtonData> itemInfo, const std::string& nodeId) override;
  void CreateSticker(Shared<FaceTrackingButtonData> itemInfo, const std::string& nodeId) override;

  /// Lays the dialogue picture out for the capture mode.
  void SetImageSize(core::CameraResolutionMode mode);
  roulette::FaceTrackingState State() const { return state; }
  int Position() const { return previousLifeStickerPos; }

  Ref<RectTransform> parentCanvas;
  Ref<RectTransform> presentCanvas;  ///< Unless authored, the picture's grandparent.
  Ref<RawImage> dialogueImage;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetStateNone(Arguments);
  void SetStateRandom(Arguments);
  void ResolutionChanged(Arguments args);
  void FoldChanged(bool);
  void HideDialogue();

  roulette::FaceTrackingState state = roulette::FaceTrackingState::None;
  bool isRecording = false;
  StickerType randomStickerType = StickerType::Sticker;
  int previousLifeStickerPos = 0;
  float presentTime = 0;
  float regionDurationTime = 0.25f;  ///< Seconds a sticker is shown.
  Ref<core::IPhotographingResolutionController> photographingResolutionController;
  std::optional<core::MessageCustomer_Base> msgCustomer;

  QUORVA_DESCRIBE(FaceTrackingFuncController_PreviousLife, FaceTrackingFuncController,
                  Fields(parentCanvas, presentCanvas, dialogueImage), Methods(CheckState));
};

}  // namespace quorva::content::face
