#pragma once

#include "content/face/controller/face_content_controller_interface.h"
#include "platform/device/trackable.h"

namespace quorva::content::face {

/// The face back end on the direct integration: the session's augmented faces, asked for anew at each check.
/// `FaceContentController` makes it on an object of its own under itself, and destroys that object with itself; the
/// faces that it keeps are the AR session's, shared with it.
class FaceContentControllerForARCore final : public IFaceContentController {
 public:
  void Init() override {}
  void ResetARFaceManager() override {}
  void SetDataForFaceMesh(std::vector<Vec3>& meshVertex, std::vector<Vec3>& normalVertex) override;
  /// Only the first call writes: the triangles and texture coordinates of a tracked face never change.
  void SetDataForFaceTexture(std::vector<Vec2>& meshUVs, std::vector<int>& meshIndices) override;
  void SetFaceAttachment(Transform& faceAttachment) override;
  bool CheckFaceTrackEnable() override;
  bool IsTracking() const override;
  /// Nothing here follows named parts of the face, so there is nothing to show or hide.
  void UpdateTrackingInfo(bool) override {}
  /// The phone's roll alone; the argument is not used.
  Quat ReturnQuaternionForBody(Quat originRotation) const override;
  void Clear_FaceInfo() override {}

 private:
  std::vector<Shared<AugmentedFace>> m_AugmentedFaceList;
  Shared<AugmentedFace> m_AugmentedFace;
  bool m_MeshInitialized = false;

  QUORVA_DESCRIBE(FaceContentControllerForARCore, IFaceContentController);
};

}  // namespace quorva::content::face
