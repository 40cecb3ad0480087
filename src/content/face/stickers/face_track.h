#pragma once

#include <vector>

#include "content/face/controller/face_content_controller_interface.h"

namespace quorva::content::face {

/// What the stickers know of the tracked face on one AR back end. It lives on a child object of the sticker
/// controller, and works on the first face only.
class IFaceTrack : public Behaviour {
 public:
  /// Whether face paint is mirrored along z and the body pushed backwards. False on both back ends.
  virtual bool IsOppositeDirection() const { return false; }
  virtual void ResetARFaceManager() = 0;
  virtual void Init() = 0;
  virtual void _UpdateMeshInfo(std::vector<Vec3>& meshVertex, std::vector<Vec3>& normalVertex) = 0;
  virtual void _UpdateMeshTextureInfo(std::vector<Vec2>& meshUVs, std::vector<int>& meshIndices) = 0;
  virtual void SetFaceAttachment(Transform& faceAttachment) = 0;
  /// A face is present.
  virtual bool IsTracking() = 0;
  /// The face is in the tracking state.
  virtual bool IsARFaceTrackable() const = 0;
  virtual void UpdateTrackingInfo(bool isTracking) = 0;
  /// The face's rotation in the frame that the body anchor uses.
  virtual Quat ReturnQuaternionForBody(Quat originRotation) const = 0;
  virtual void Clear_FaceInfo() = 0;

 private:
  QUORVA_DESCRIBE(IFaceTrack, Behaviour);
};

/// Both sticker back ends read the face through the face content's own back end for the same integration, which
/// they keep on their object; they differ in the body's frame.
class FaceTrackOverFaceBackEnd : public IFaceTrack {
 public:
  void ResetARFaceManager() override;
  void _UpdateMeshInfo(std::vector<Vec3>& meshVertex, std::vector<Vec3>& normalVertex) override;
  void _UpdateMeshTextureInfo(std::vector<Vec2>& meshUVs, std::vector<int>& meshIndices) override;
  void SetFaceAttachment(Transform& faceAttachment) override;
  bool IsTracking() override;
  bool IsARFaceTrackable() const override;
  void UpdateTrackingInfo(bool) override {}
  void Clear_FaceInfo() override;

 protected:
  Ref<IFaceContentController> face;

 private:
  QUORVA_DESCRIBE(FaceTrackOverFaceBackEnd, IFaceTrack);
};

/// The direct integration: the session's augmented faces, asked for anew at each check.
class FaceTrackingInfoForAndroid final : public FaceTrackOverFaceBackEnd {
 public:
  void Init() override;
  /// The rotation as it is.
  Quat ReturnQuaternionForBody(Quat originRotation) const override { return originRotation; }

 private:
  QUORVA_DESCRIBE(FaceTrackingInfoForAndroid, FaceTrackOverFaceBackEnd);
};

/// The cross-vendor integration: the faces that its face manager reports as changed. Without its camera controller
/// or face manager it logs an error and never reports a face.
class FaceTrackingInfoForIOS final : public FaceTrackOverFaceBackEnd {
 public:
  void Init() override;
  /// The rotation seen from the AR camera.
  Quat ReturnQuaternionForBody(Quat originRotation) const override;

 private:
  void OnDestroy() override { ResetARFaceManager(); }

  Ref<Transform> cameraTransform;

  QUORVA_DESCRIBE(FaceTrackingInfoForIOS, FaceTrackOverFaceBackEnd);
};

}  // namespace quorva::content::face
