#pragma once

#include <vector>

#include "ar/session/ar_session_config_property.h"
#include "content/face/stickers/face_track.h"
#include "content/face/stickers/face_tracking_region.h"

namespace quorva::content::face {

/// The tracking half of the stickers: keeps the face attachment on the face, shown exactly while a face is present,
/// and places each sticker's coded children on it. The sticker manager drives it once a frame.
///
/// Only four codes move a child: `LipUp`, `ForeheadCenter` and `Chin` put it on their vertex, turned with the face,
/// and `Body` on the body anchor below the face; a child of any other code keeps its place under the attachment.
/// Its interface object, which carries the face back end, is a child that it makes when it wakes and destroys with
/// itself.
class ARCoreFaceTrackingController final : public Behaviour {
 public:
  /// Makes a back end for the AR back end in use, on a new child "ARFaceController Interface".
  void SetInterface();
  /// Whether a face is present; shows or hides the face attachment to match.
  bool CheckAugmentFace();
  /// Moves the attachment to the face when it tracks, then places the region's children.
  void _UpdateRegions(capture::StickerType stickerType, IFaceTrackingRegion& region);
  void ExtraRegions(capture::StickerType stickerType, IFaceTrackingRegion& region, Quat rotation);
  /// The vertex that a code means on the AR back end in use; -1, with an error, for `None`.
  int GetVertexPosition(FaceRegionPos originVertex) const;
  /// The cross-vendor and the alternative face back ends number the three moving vertices differently.
  static int VertexPositionFor(ar::EARCamera type, FaceRegionPos originVertex);

  Ref<IFaceTrack> Interface() const { return faceTrackInterface; }

  std::vector<Vec3> Mesh_Vertex;
  std::vector<Vec3> Normal_Vertex;
  std::vector<Vec2> Mesh_UVs;
  std::vector<int> MeshIndices;
  Ref<Transform> faceAttachment;

 private:
  void OnDestroy() override;
  void PlaceOnBody(Transform& body, Quat face, Vec3 offset);

  Quat lastQuaternion;
  Ref<IFaceTrack> faceTrackInterface;
  Ref<SceneObject> interfaceObject;

  QUORVA_DESCRIBE(ARCoreFaceTrackingController, Behaviour, Fields(faceAttachment));
};

}  // namespace quorva::content::face
