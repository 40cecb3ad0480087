/*
 * Answers a mask's questions about placement: which codes its children use, how far they shift,
 * and which component takes the face mesh. The codes and the mesh component are each looked up on
 * first use and then remembered.
 */
#include "content/face/controller/face_content_region.h"

#include "platform/base/log.h"
#include "platform/render/mesh_filter.h"

namespace quorva::content::face {

const std::vector<int>* FaceContentRegion::GetRegionVertex(ar::EARCamera engineType) {
  // Once an entry is chosen, the engineType of later calls is ignored.
  if (presentFaceContentRegionInfo) return &presentFaceContentRegionInfo->vertices;
  for (const FaceContentRegionInfo& info : faceContentRegionInfos) {
    if (info.engineType != engineType) continue;
    // Keeps a copy, so the returned pointer does not point into the authored list.
    presentFaceContentRegionInfo = info;
    return &presentFaceContentRegionInfo->vertices;
  }
  LogError("Can't find FaceContentRegionInfo");
  return nullptr;
}

Vec3 FaceContentRegion::GetOffset(ar::EARCamera engineType) const {
  return engineType == ar::EARCamera::ARFoundation ? offsets : Vec3();
}

Ref<ARCoreAugmentedFaceMeshFilter> FaceContentRegion::GetARCoreFaceMeshFilter() {
  if (arFaceMeshFilter) return arFaceMeshFilter;
  Init();
  if (!arFaceMeshFilter)
    LogError("There is no ARCoreAugmentedFaceMeshFilter.Make sure it's not in the right position.");
  return arFaceMeshFilter;
}

void FaceContentRegion::Init() {
  // Leaves the filter unset without a child; the getter then logs the error, and its next call
  // tries again.
  if (GetTransform()->ChildCount() == 0) return;
  const Ref<SceneObject> carrier = GetTransform()->Child(0)->Owner();
  // Components already on the child are reused, so a repeated Init adds no second set.
  carrier->GetOrAddComponent<MeshFilter>();
  arFaceMeshFilter = carrier->GetOrAddComponent<ARCoreAugmentedFaceMeshFilter>();
}

}  // namespace quorva::content::face
