#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/device/trackable.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_texture.h"
#include "platform/scene/behaviour.h"

namespace quorva {
class Camera;
}
namespace quorva::ar {
class ARCameraTextureHelper;
}

namespace quorva::content::face {

/// Moves one face vertex to a point between two others, to close or shape the mouth.
struct VertexCorrectionData {
  int targetIndex = 0;
  int refenceStartIndex = 0;
  int refenceEndIndex = 0;
  float rate = 0.5f;
  Vec3 newPos;

  QUORVA_DESCRIBE(VertexCorrectionData, void, Fields(targetIndex, refenceStartIndex, refenceEndIndex, rate));
};

/// Vertex corrections of a tracked face. An entry that names a vertex outside the mesh is skipped.
namespace face_mesh_edit {
/// Draws the listed nose vertices toward the mean depth of the base vertices; nothing without a base.
void FlattenNose(std::vector<Vec3>& vertices, const std::vector<int>& nose, const std::vector<int>& bases, float t);
/// Every entry reads the positions as they were before any entry moved one.
void CorrectMouth(std::vector<Vec3>& vertices, std::vector<VertexCorrectionData>& entries);
/// For each (inner, border) pair, two vertices further out on the line through them, and the border's normal twice.
/// Needs two pairs at least; an odd last entry is ignored.
void GrowBorder(std::vector<Vec3>& vertices, std::vector<Vec3>& normals, const std::vector<int>& pairs);
}  // namespace face_mesh_edit

/// The block that a skin sample at `viewport` reads from a picture of `picture` pixels: from the sample's pixel up and
/// to the right, at most 2 x `range` on a side, cut at the picture's edge but never empty.
PixelBlock SkinSampleBlock(Vec2 viewport, Vec2i picture, int range);

/// The user's face, rebuilt in every frame from the front camera's tracked face and wearing the live camera picture:
/// texture channel 0 holds where each vertex is seen in the view, channel 1 the face's own texture coordinates (for
/// the mask). It also samples the skin colour and decides whether the face is wholly in view, which shows or pauses
/// the face video of the `ARVideoManager`. Only the first face counts.
/// Its mesh and skin samples are assets of its own, made when it wakes; its object's mesh filter shares the mesh.
class RealFaceMeshFilter final : public Behaviour {
 public:
  const AssetRef<Mesh>& RealMesh() const { return m_Mesh; }
  const AssetRef<Material>& material() const { return m_material; }
  void SetMaterial(AssetRef<Material> value);
  const std::vector<Vec2>& OriginMeshUVs() const { return m_originMeshUVs; }
  const std::vector<Vec2>& MeshUVs() const { return m_MeshUVs; }

  /// The mean colour of the blocks around the sample vertices, as the camera sees them.
  Color GetSkinColor();
  /// Whether a box a quarter the size of the face, where the test box is, lies wholly inside the view.
  bool GetPerfactContainBounds();
  void NoseVertexCorrection();
  void MouthVertexCorrection();

  bool isUpdateRealSkinColor = false;
  bool isUpdateMeshFilter = false;
  float noseLerpVariable = 0;

  std::vector<int> PickVertexIndexList;
  int PickRange = 5;  ///< Half the side of a sample block, in pixels.
  AssetRef<Mesh> CustomFaceMesh;
  std::vector<int> outIndexs;
  std::vector<VertexCorrectionData> vertexCorrectionDatas;
  std::vector<int> noseVertexCorrectionDatas;
  std::vector<int> noseVertexCorrectionBases;
  Ref<Transform> CubeTF;

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void UpdateMesh(bool grown);
  void MapToView();
  void CopyCameraPicture();
  AssetRef<RenderTexture> PictureTexture() const;
  void UpdateSkinColor();
  void SetVisibleOutCamera(bool visible) const;

  AssetRef<Mesh> m_Mesh;
  AssetRef<Mesh> tempMesh;
  AssetRef<Material> m_material;
  AssetRef<RenderTexture> renderTexture;  ///< The camera picture that the face wears.
  Ref<ar::ARCameraTextureHelper> textureHelper;
  Ref<Camera> mainCam;
  std::vector<Vec3> m_MeshVertices;
  std::vector<Vec3> m_MeshNormals;
  std::vector<Vec2> m_MeshUVs;
  std::vector<Vec2> m_originMeshUVs;
  std::vector<Vec3> worldVertices;   ///< This frame's vertices in the world; the memory serves every frame.
  std::vector<Vec3> viewportPoints;  ///< Where the camera sees them; the memory serves every frame.
  std::vector<std::uint32_t> m_MeshIndices;
  std::vector<PixelBlock> blocks;  ///< Those of the sample vertices.
  std::vector<Image> regions;      ///< Their read-backs, whose memory serves again.
  std::vector<Shared<AugmentedFace>> m_AugmentedFaceList;
  Shared<AugmentedFace> m_AugmentedFace;
  bool m_MeshInitialized = false;

  QUORVA_DESCRIBE(RealFaceMeshFilter, Behaviour,
                  Fields(PickVertexIndexList, PickRange, CustomFaceMesh, outIndexs, vertexCorrectionDatas,
                         noseVertexCorrectionDatas, noseVertexCorrectionBases, CubeTF));
};

/// On each face-mesh object of the face video: shows the real face's mesh in its material.
class RealFaceMeshSetter final : public Behaviour {
 private:
  void Start() override;
  void Update() override;
  void Take();

  Ref<RealFaceMeshFilter> realFaceMeshFilter;
  Ref<MeshRenderer> meshRenderer;
  Ref<MeshFilter> meshFilter;

  QUORVA_DESCRIBE(RealFaceMeshSetter, Behaviour);
};

}  // namespace quorva::content::face
