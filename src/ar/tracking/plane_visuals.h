#pragma once

#include <vector>

#include "platform/assets/template.h"
#include "platform/device/session.h"
#include "platform/render/mesh_renderer.h"

namespace quorva::ar {

/// Draws one plane of the direct integration, fading out toward its edge. Its object stays at the world's origin.
class DetectedPlaneVisualizer_QuorvaAR final : public Behaviour {
 public:
  void Initialize(Shared<DetectedPlane> plane);

 private:
  void Update() override;
  void RebuildMesh();

  bool isHide = false;
  Shared<DetectedPlane> m_DetectedPlane;
  std::vector<Vec3> m_PreviousFrameMeshVertices;
  Ref<MeshRenderer> m_MeshRenderer;

  QUORVA_DESCRIBE(DetectedPlaneVisualizer_QuorvaAR, Behaviour, Fields(isHide));
};

/// Gives a visual to the planes that it finds in its first frame, and to each new one.
class DetectedPlaneGenerator_QuorvaAR final : public Behaviour {
 public:
  /// The planes known by now get no visual again.
  void Clear_Planelist();

 private:
  void Start() override { AddVisuals(TrackableQuery::All); }
  void Update() override;
  void AddVisuals(TrackableQuery query);

  AssetRef<Template> DetectedPlanePrefab;
  std::vector<Shared<DetectedPlane>> m_NewPlanes;
  std::vector<Shared<DetectedPlane>> m_Planes;
  std::vector<Ref<DetectedPlaneVisualizer_QuorvaAR>> m_Visualizer;

  QUORVA_DESCRIBE(DetectedPlaneGenerator_QuorvaAR, Behaviour, Fields(DetectedPlanePrefab));
};

/// `Clear_Planelist`, for a controller that may have been given no generator.
void ClearPlaneVisuals(Ref<DetectedPlaneGenerator_QuorvaAR> generator);

/// Feathers a plane of the cross-vendor integration. The second UV's x is 0 at the centre and passes 1 where the
/// feathering begins; "_ShortestUVMapping" is its least value on the edge.
class ArFoundationPlaneMeshVisualizer final : public Behaviour {
 public:
  float m_FeatheringWidth = 0.2f;  ///< Metres.

 private:
  void Awake() override;
  void GenerateBoundaryUVs();

  QUORVA_DESCRIBE(ArFoundationPlaneMeshVisualizer, Behaviour, Fields(m_FeatheringWidth));
};

}  // namespace quorva::ar
