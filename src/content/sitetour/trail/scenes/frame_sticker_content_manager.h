#pragma once

#include <string>

#include "content/sitetour/trail/base/bugaksan_ar_content_manager.h"
#include "platform/render/sprite.h"

namespace quorva::trail {

/// A photo frame for the capture view. Each node event starts without one; a sticker node sets its frame, or
/// clears the one that this content set. The frame goes when the content goes.
class FrameStickerContentManager final : public BugaksanARContentManager {
 public:
  static constexpr const char* FRAME_TEXTURE_TAG = "FRAME_STICKER_TEXTURE";
  static constexpr const char* STICKER_NODE_TYPE = "SEI";

  void ARContentStart() override {}

 private:
  void OnDestroy() override;
  void ContentReady(const std::string& nodeType, const std::string& nodeId) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;

  AssetRef<Sprite> loadedTexture;
  bool isFrameApplied = false;  ///< A frame of this content is in the capture view.

  QUORVA_DESCRIBE(FrameStickerContentManager, BugaksanARContentManager);
};

class FrameStickerVOPProperty final : public core::VOPDataProperty<AssetRef<Sprite>> {
  QUORVA_DESCRIBE(FrameStickerVOPProperty, VOPDataProperty);
};

}  // namespace quorva::trail
