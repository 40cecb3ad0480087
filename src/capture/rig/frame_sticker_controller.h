#pragma once

#include "platform/ui/ui_image.h"

namespace quorva::capture {

/// Shows the picture frame that a content lays over the capture area.
/// It refers to its image, authored in the rig; the content's sprite is held by the image until it is cleared.
class PhotographingFrameStickerController final : public Behaviour {
 public:
  void SetActiveStickerFrame(bool active) { ui_stickerImg->Owner()->SetActive(active); }

  /// Without a sprite the image is emptied, but stays shown or hidden as it was.
  void SetFrameStickerImage(const AssetRef<Sprite>& sprite) {
    ui_stickerImg->sprite = sprite;
    if (sprite) SetActiveStickerFrame(true);
  }

  void ClearUI() {
    ui_stickerImg->sprite = nullptr;
    SetActiveStickerFrame(false);
  }

 private:
  void Start() override { SetActiveStickerFrame(false); }

  Ref<UiImage> ui_stickerImg;

  QUORVA_DESCRIBE(PhotographingFrameStickerController, Behaviour, Fields(ui_stickerImg),
                  Methods(SetActiveStickerFrame, ClearUI));
};

}  // namespace quorva::capture
