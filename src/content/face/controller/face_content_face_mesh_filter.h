#pragma once

#include <vector>

#include "content/face/controller/face_content_controller_interface.h"
#include "content/face/controller/face_content_region.h"

namespace quorva::content::face {

/// Shows the tracked face's mesh on its own object, through a face back end of its own. Only the presence of a face
/// counts, not its tracking state.
///
/// With no face present it deactivates its own object, and so stays off until something else activates it.
class FaceContentFaceMeshFilter final : public Behaviour {
 public:
  bool CheckAugmentFace();

  Ref<FaceContentRegion> region;  ///< Only its offset is used.

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void _UpdateMesh();

  std::vector<Vec3> Mesh_Vertex;
  std::vector<Vec3> Normal_Vertex;
  std::vector<Vec2> Mesh_UVs;
  std::vector<int> MeshIndices;
  AssetRef<Mesh> m_Mesh;
  Ref<SceneObject> interfaceObject;
  Ref<IFaceContentController> faceTrackInterface;
  Ref<Transform> Attachment;

  QUORVA_DESCRIBE(FaceContentFaceMeshFilter, Behaviour, Fields(region));
};

}  // namespace quorva::content::face
