/*
 * Copies the data of the AR session's first augmented face into lists and a transform that the
 * caller owns. CheckFaceTrackEnable chooses the face that the other methods read, so it must run
 * before them; while none is chosen, the setters change nothing.
 */
#include "content/face/controller/face_content_controller_for_ar_core.h"

#include "core/util/device_rotation.h"
#include "platform/device/session.h"

namespace quorva::content::face {

void FaceContentControllerForARCore::SetDataForFaceMesh(std::vector<Vec3>& meshVertex,
                                                        std::vector<Vec3>& normalVertex) {
  if (!m_AugmentedFace) return;
  // A face that has just stopped tracking keeps the shape that it last had.
  (void)m_AugmentedFace->GetVertices(meshVertex);
  (void)m_AugmentedFace->GetNormals(normalVertex);
}

void FaceContentControllerForARCore::SetDataForFaceTexture(std::vector<Vec2>& meshUVs, std::vector<int>& meshIndices) {
  // The flag is set only once a face has supplied data, so calls made before the first face do not
  // use up the single write.
  if (m_MeshInitialized || !m_AugmentedFace) return;
  meshUVs = m_AugmentedFace->uvs;
  meshIndices.assign(m_AugmentedFace->triangles.begin(), m_AugmentedFace->triangles.end());
  m_MeshInitialized = true;
}

void FaceContentControllerForARCore::SetFaceAttachment(Transform& faceAttachment) {
  if (!m_AugmentedFace) return;
  faceAttachment.SetPosition(m_AugmentedFace->centerPose.position);
  faceAttachment.SetRotation(m_AugmentedFace->centerPose.rotation);
}

bool FaceContentControllerForARCore::CheckFaceTrackEnable() {
  // The query takes faces in every state, so a face can be present here while IsTracking is false.
  Session::GetTrackables(m_AugmentedFaceList, TrackableQuery::All);
  m_AugmentedFace = m_AugmentedFaceList.empty() ? nullptr : m_AugmentedFaceList.front();
  return static_cast<bool>(m_AugmentedFace);
}

bool FaceContentControllerForARCore::IsTracking() const { return m_AugmentedFace && m_AugmentedFace->IsTracking(); }

Quat FaceContentControllerForARCore::ReturnQuaternionForBody(Quat) const {
  // Pitch and yaw are dropped: device angles of (20, 30, 90) give a turn of 90 degrees about z
  // alone.
  return Euler(0, 0, EulerAngles(core::DeviceRotation::Get()).z);
}

}  // namespace quorva::content::face
