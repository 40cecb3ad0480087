#pragma once

#include "content/face/controller/face_content_controller_interface.h"
#include "platform/device/xr/xr_managers.h"

namespace quorva::content::face {

/// The face back end on the cross-vendor integration: the faces that its face manager reports as changed.
///
/// While it lives, the scene's light hangs under the AR camera, so that the face is lit from where the user looks;
/// it goes back to its own parent when the back end goes.
class FaceContentControllerForARFoundation final : public IFaceContentController {
 public:
  void Init() override;
  void ResetARFaceManager() override;
  void SetDataForFaceMesh(std::vector<Vec3>& meshVertex, std::vector<Vec3>& normalVertex) override;
  void SetDataForFaceTexture(std::vector<Vec2>& meshUVs, std::vector<int>& meshIndices) override;
  void SetFaceAttachment(Transform& faceAttachment) override;
  bool CheckFaceTrackEnable() override { return faceCount > 0; }
  bool IsTracking() const override;
  void UpdateTrackingInfo(bool) override {}
  /// The camera's pitch and yaw; the argument is not used.
  Quat ReturnQuaternionForBody(Quat originRotation) const override;
  void Clear_FaceInfo() override;

 private:
  void OnDestroy() override { ResetARFaceManager(); }
  void OntrackedFacechanged(const XrChanges<XrFace>& changes);
  void TakeLight();
  void ReturnLight();

  Ref<XrFaceManager> arFaceManager;
  Ref<XrFace> arFace;  ///< The last one handled.
  Ref<Transform> faceAttachmentInfo;
  int faceCount = 0;
  bool m_MeshInitialized = false;
  std::vector<Vec3> meshVertexInfo;
  std::vector<Vec3> normalVertexInfo;
  std::vector<Vec2> meshUVsInfo;
  std::vector<int> meshIndicesInfo;
  Ref<Transform> cameraTransform;
  Ref<Transform> directionalLight;
  Ref<Transform> lightParent;  ///< Where the light hung before.
  bool lightTaken = false;

  QUORVA_DESCRIBE(FaceContentControllerForARFoundation, IFaceContentController);
};

}  // namespace quorva::content::face
