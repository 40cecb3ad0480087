#pragma once

#include <vector>

#include "ar/session/ar_session_config_property.h"
#include "content/face/controller/face_content_controller_interface.h"
#include "content/face/controller/face_content_region.h"
#include "core/behaviour/quorva_ar_behavior.h"

namespace quorva::content::face {

/// The one component of a face content that knows the face, and the owner of `C_FAC`. It picks a face back end for the
/// AR back end in use, shows its face attachment exactly while a face is present, and places the children of each
/// region that it is sent: on a vertex of the face mesh, on a body anchor under the face, or the whole mesh.
///
/// The face attachment is also the natural parent of the masks: they are then seen only while a face is tracked.
/// The back end lives on an object that it makes under itself, and destroys with itself. The face attachment is
/// authored, and the regions that it is sent are the masks'; it only refers to them.
class FaceContentController final : public core::QuorvaARBehavior {
 public:
  /// Makes a back end for the AR back end in use, on a new child. An earlier one stays until this controller goes.
  void SetInterface();
  /// Whether a face is present; shows or hides the face attachment, and announces each change.
  bool CheckAugmentFace();
  /// Places the region on the face, if one is tracked; does nothing with a region that no longer exists.
  void UpdateRegions(Ref<FaceContentRegion> arcoreRegion);

  Ref<IFaceContentController> Interface() const { return faceContentControllerInterface; }

  std::vector<Vec3> Mesh_Vertex;
  std::vector<Vec3> Normal_Vertex;
  std::vector<Vec2> Mesh_UVs;
  std::vector<int> MeshIndices;
  Ref<Transform> faceAttachment;

 private:
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void OnDestroy() override;

  void SetARFaceController(Arguments args);
  bool IsFaceTracking(Arguments args);
  void UpdateFaceMaskRegions(Arguments args);

  void ExtraRegions(FaceContentRegion& region, Quat rotation);
  void PlaceOnBody(Transform& child, FaceContentRegionCode code, Quat face, Vec3 offset);

  Ref<SceneObject> interfaceObject;
  Ref<IFaceContentController> faceContentControllerInterface;
  ar::EARCamera arCameraType = ar::EARCamera::GoogleARCore_Back;

  QUORVA_DESCRIBE(FaceContentController, QuorvaARBehavior, Fields(faceAttachment), Methods(SetInterface));
};

/// Holds an angle in [0, 360) within 15 degrees of 0, on either side.
float ClampToBodyTurn(float degrees);

}  // namespace quorva::content::face
