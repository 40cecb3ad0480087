#pragma once

#include <vector>

#include "capture/ui/sticker_selection.h"
#include "content/face/controller/ar_core_augmented_face_mesh_filter.h"

namespace quorva::content::face {

/// Where a sticker's child goes: a vertex of the tracked face's mesh (0 or more), the body anchor, or nowhere.
QUORVA_ENUM(FaceRegionPos, None = -1, NoseTip = 4, ForeheadLeft = 299, ForeheadCenter = 10, ForeheadRight = 69,
            EyeLeft = 159, Man = 164, EyeCenter = 6, CheekLeft = 425, CheekRight = 205, Lip = 13, LipUp = 0,
            LipUnder = 18, Chin = 199, Body = -100, EyeRight = 386);

QUORVA_ENUM(FaceTrackingRegionType, WholeBody);

/// A sticker's anchored children and where each goes on the face.
class IFaceTrackingRegion : public Behaviour {
 public:
  virtual const std::vector<Ref<Transform>>& GetRegionChild() const = 0;
  virtual const std::vector<FaceRegionPos>& GetRegionVertex() const = 0;
  /// In the face's frame.
  virtual Vec3 GetOffset() const = 0;
  /// Gives face paint the sink of its mesh; called once the sticker is made.
  virtual void Init(capture::StickerType stickerType) = 0;
  /// None, with an error, when the sticker is not face paint.
  virtual Ref<ARCoreAugmentedFaceMeshFilter> GetARCoreFaceMeshFilter() = 0;

 private:
  QUORVA_DESCRIBE(IFaceTrackingRegion, Behaviour);
};

/// On the root of a sticker template. Child i is placed by code i, so there must be a code for every child.
/// The face-mesh filter that it adds to its first child goes with the sticker.
class ARCoreFaceTrackingRegion final : public IFaceTrackingRegion {
 public:
  const std::vector<Ref<Transform>>& GetRegionChild() const override { return newRegion_RootChilds; }
  const std::vector<FaceRegionPos>& GetRegionVertex() const override { return newVertices; }
  Vec3 GetOffset() const override { return {}; }
  void Init(capture::StickerType stickerType) override;
  Ref<ARCoreAugmentedFaceMeshFilter> GetARCoreFaceMeshFilter() override;

  std::vector<FaceRegionPos> newVertices;
  std::vector<Ref<Transform>> newRegion_RootChilds;

 private:
  Ref<ARCoreAugmentedFaceMeshFilter> arFaceMeshFilter;
  // Authored in older stickers; read by nothing.
  std::vector<int> Vertices;
  std::vector<Ref<Transform>> Region_RootChilds;
  std::vector<Vec3> newOffsets;
  FaceTrackingRegionType Type = FaceTrackingRegionType::WholeBody;

  QUORVA_DESCRIBE(ARCoreFaceTrackingRegion, IFaceTrackingRegion,
                  Fields(newVertices, newRegion_RootChilds, Vertices, Region_RootChilds, newOffsets, Type));
};

}  // namespace quorva::content::face
