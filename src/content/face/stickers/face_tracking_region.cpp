/*
 * Gives a face-paint sticker the filter that receives the face mesh, and hands that filter out on
 * request.
 */
#include "content/face/stickers/face_tracking_region.h"

#include "platform/base/log.h"

namespace quorva::content::face {

void ARCoreFaceTrackingRegion::Init(capture::StickerType stickerType) {
  arFaceMeshFilter = nullptr;
  // The filter was cleared above, so any other kind ends without one and GetARCoreFaceMeshFilter
  // logs an error for it.
  if (stickerType != capture::StickerType::FacePaint) return;
  if (newRegion_RootChilds.empty() || !newRegion_RootChilds.front()) {
    return LogError("ARCoreFaceTrackingRegion has no child 0 for its face paint");
  }
  arFaceMeshFilter = newRegion_RootChilds.front()->Owner()->AddComponent<ARCoreAugmentedFaceMeshFilter>();
}

Ref<ARCoreAugmentedFaceMeshFilter> ARCoreFaceTrackingRegion::GetARCoreFaceMeshFilter() {
  if (!arFaceMeshFilter) {
    LogError("There is no ARCoreAugmentedFaceMeshFilter.Make sure it's not in the right position.");
  }
  return arFaceMeshFilter;
}

}  // namespace quorva::content::face
