#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace quorva::content::face {

/// One face back end: what the face content knows of the tracked face on one AR back end. It lives on a child object
/// of whoever made it, and works on the first face only.
class IFaceContentController : public Behaviour {
 public:
  virtual void Init() = 0;
  virtual void ResetARFaceManager() = 0;
  /// Afterwards the lists hold the face's vertices and normals, in the face's own space.
  virtual void SetDataForFaceMesh(std::vector<Vec3>& meshVertex, std::vector<Vec3>& normalVertex) = 0;
  /// Afterwards the lists hold its texture coordinates and triangle indices.
  virtual void SetDataForFaceTexture(std::vector<Vec2>& meshUVs, std::vector<int>& meshIndices) = 0;
  /// Moves the transform to the face's pose.
  virtual void SetFaceAttachment(Transform& faceAttachment) = 0;
  /// A face is present.
  virtual bool CheckFaceTrackEnable() = 0;
  /// The face is in the tracking state.
  virtual bool IsTracking() const = 0;
  virtual void UpdateTrackingInfo(bool isTracking) = 0;
  /// The frame in which body anchors measure the face's turn.
  virtual Quat ReturnQuaternionForBody(Quat originRotation) const = 0;
  virtual void Clear_FaceInfo() = 0;

 private:
  QUORVA_DESCRIBE(IFaceContentController, Behaviour);
};

}  // namespace quorva::content::face
