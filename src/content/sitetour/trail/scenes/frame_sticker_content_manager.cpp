/*
 * Passes a frame sprite from the package to the capture view by messages. For each node
 * ContentReady() empties the slot, ContentMainVOPConvert() fills it and ContentStart() applies the
 * result, and the code relies on that order. `isFrameApplied` carries over from node to node.
 */
#include "content/sitetour/trail/scenes/frame_sticker_content_manager.h"

#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "shell/resources/content_sound_manager.h"

namespace quorva::trail {

using Bus = core::MessageCustomer_Base;
using core::C_Photography;

void FrameStickerContentManager::ContentReady(const std::string& nodeType, const std::string& nodeId) {
  BugaksanARContentManager::ContentReady(nodeType, nodeId);
  // Otherwise a node that brings no sprite would apply the previous node's again.
  loadedTexture = nullptr;
}

void FrameStickerContentManager::ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                                                       const AssetRef<core::IVOPDataProperty>& vop) {
  BugaksanARContentManager::ContentMainVOPConvert(nodeType, nodeId, vop);
  if (vop->VOPTag == FRAME_TEXTURE_TAG) loadedTexture = vop->VOPData().Or<AssetRef<Sprite>>();
}

void FrameStickerContentManager::ContentStart(const std::string& nodeType, const std::string& nodeId,
                                              const std::string& metaInfo) {
  BugaksanARContentManager::ContentStart(nodeType, nodeId, metaInfo);
  // Other node types only start the music and leave a frame already in view as it is.
  if (nodeType.find(STICKER_NODE_TYPE) == std::string::npos) {
    if (shell::ContentSoundManager::Instance) shell::ContentSoundManager::Instance->PlayBGM(CONTENT_TYPE);
    return;
  }
  const Ref<BugaksanManager> bridge = BugaksanManager::Instance();
  // The Korean pictures decide, whatever the language.
  if (!tutoTexPaths_kr.empty() && !BugaksanManager::GetTutorialCompleted(CONTENT_TYPE)) {
    bridge->OnOpenContentTutorial(CONTENT_TYPE);
  }
  // A node with a sprite sets the flag; a next one without clears the frame and the flag; a third
  // without sends nothing.
  if (loadedTexture) {
    Bus::SendEventMessage(C_Photography::Cb_SetStickerFrame, loadedTexture);
    isFrameApplied = true;
  } else if (isFrameApplied) {
    Bus::SendEventMessage(C_Photography::Cb_ClearStickerFrame);
    isFrameApplied = false;
  }
}

void FrameStickerContentManager::OnDestroy() {
  // The package driver destroys the sprite too when it unloads; a destroyed sprite reads as none.
  if (loadedTexture) AssetRef<Asset>(loadedTexture)->Destroy();
  loadedTexture = nullptr;
  // Sent whatever `isFrameApplied` says.
  Bus::SendEventMessage(C_Photography::Cb_ClearStickerFrame);
}

}  // namespace quorva::trail
