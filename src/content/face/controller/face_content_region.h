#pragma once

#include <optional>
#include <vector>

#include "ar/session/ar_session_config_property.h"
#include "content/face/controller/ar_core_augmented_face_mesh_filter.h"

namespace quorva::content::face {

/// Where a region's child goes, as an entry of `FaceContentRegionInfo::vertices`. A code of 0 or more is a vertex of
/// the tracked face's mesh; the child sits on it and turns with the face.
QUORVA_ENUM(FaceContentRegionCode, BodyRoll = -300, FaceMesh = -200, Body = -100);

/// The codes of a region's children on one AR back end.
struct FaceContentRegionInfo {
  ar::EARCamera engineType = ar::EARCamera::GoogleARCore_Back;
  std::vector<int> vertices;  ///< One for each child, in order.

  QUORVA_DESCRIBE(FaceContentRegionInfo, void, Fields(engineType, vertices));
};

/// On the root of a face-mask object: its anchored children, and where each goes on the face. Child i is placed by
/// code i of the entry for the AR back end in use.
/// The face-mesh filter that it adds to its first child stays there, and goes with the mask.
class FaceContentRegion final : public Behaviour {
 public:
  /// The first lookup picks the entry for the region's life. Without an entry: an error, and none. The codes belong
  /// to this region, and stay valid while its fields are not changed.
  const std::vector<int>* GetRegionVertex(ar::EARCamera engineType);
  const std::vector<Ref<Transform>>& GetRegionChild() const { return region_RootChilds; }
  /// Only the cross-vendor back end shifts the children.
  Vec3 GetOffset(ar::EARCamera engineType) const;
  /// The sink on child 0, made when first asked for. None, with an error, if there is no child 0.
  Ref<ARCoreAugmentedFaceMeshFilter> GetARCoreFaceMeshFilter();
  void Init();

  std::vector<FaceContentRegionInfo> faceContentRegionInfos;
  std::vector<Ref<Transform>> region_RootChilds;
  Vec3 offsets;  ///< In the face's frame.

 private:
  std::optional<FaceContentRegionInfo> presentFaceContentRegionInfo;
  Ref<ARCoreAugmentedFaceMeshFilter> arFaceMeshFilter;

  QUORVA_DESCRIBE(FaceContentRegion, Behaviour,
                  Fields(faceContentRegionInfos, region_RootChilds, offsets, arFaceMeshFilter));
};

}  // namespace quorva::content::face
