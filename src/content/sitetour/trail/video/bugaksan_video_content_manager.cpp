/*
 * Keeps the path from the data property tagged "Video" and hands it to the bridge when the intro
 * completes; the last such property wins, and without one the path is empty.
 */
#include "content/sitetour/trail/video/bugaksan_video_content_manager.h"

#include "content/sitetour/trail/bridge/bugaksan_manager.h"

namespace quorva::trail {

void BugaksanVideoContentManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                                        const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop->VOPTag == VIDEO_VOP_TAG) videoPath = vop->VOPData().Or<std::string>();
}

void BugaksanVideoContentManager::OnIntroComplete() {
  BugaksanManager::Instance()->OnIntroComplete(CONTENT_TYPE, videoPath);
}

}  // namespace quorva::trail
