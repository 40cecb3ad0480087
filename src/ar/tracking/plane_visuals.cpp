/*
 * Builds and refreshes what makes detected planes visible, for two AR integrations. In the direct
 * one, the generator gives each plane an object whose visualizer polls the plane every frame and
 * rebuilds a feathered polygon when the boundary changes. In the cross-vendor one the mesh comes
 * from another component, and a boundary event adds a second UV set that carries the feathering to
 * the material.
 */
#include "ar/tracking/plane_visuals.h"

#include <algorithm>
#include <limits>

#include "core/logging/dev_tool.h"
#include "platform/base/random.h"
#include "platform/device/xr/xr_plane_mesh.h"
#include "platform/device/xr/xr_trackable.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"

namespace quorva::ar {
namespace {

constexpr float kFeatherLength = 0.2f;  // Metres.
constexpr float kFeatherScale = 0.2f;   // The most of its way to the centre that a vertex is drawn in.

/// A clear outer ring on the boundary, and an opaque inner one that is filled.
void BuildFeatheredPolygon(const std::vector<Vec3>& boundary, Vec3 centre, MeshData& mesh) {
  // With a count of n, vertices 0 to n-1 are the outer ring and n to 2n-1 the inner one; the
  // colours and indexes below rest on that order.
  const auto count = static_cast<std::uint32_t>(boundary.size());
  mesh.Clear();
  mesh.vertices = boundary;
  for (const Vec3& vertex : boundary) {
    // The way in is a fraction of the distance to the centre: at 2 m it is 0.2 / 2 = 0.1, while at
    // 0.5 m the 0.4 is capped to 0.2.
    mesh.vertices.push_back(Lerp(vertex, centre, std::min(kFeatherLength / Distance(vertex, centre), kFeatherScale)));
  }
  mesh.colors.assign(count, Color32{0, 0, 0, 0});
  mesh.colors.resize(2 * count, Color32{255, 255, 255, 255});

  std::vector<std::uint32_t>& indexes = mesh.subMeshes.front();
  // A fan from the first inner vertex: four corners give 4, 5, 6 and 4, 6, 7. The test adds to i
  // because count - 2 would wrap around for fewer than two vertices.
  for (std::uint32_t i = 0; i + 2 < count; ++i) indexes.insert(indexes.end(), {count, count + i + 1, count + i + 2});
  // Two triangles join each outer edge to the inner ring. The modulo closes it: with four corners,
  // the edge from vertex 3 runs back to vertex 0.
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t next = (i + 1) % count;
    indexes.insert(indexes.end(), {i, next, count + i, count + i, next, count + next});
  }
}

}  // namespace

void DetectedPlaneVisualizer_QuorvaAR::Initialize(Shared<DetectedPlane> plane) {
  m_DetectedPlane = std::move(plane);
  m_MeshRenderer = GetComponent<MeshRenderer>();
  m_MeshRenderer->OwnMaterial()->SetColor("_GridColor", Color{1, 1, 1, 1});
  m_MeshRenderer->OwnMaterial()->SetFloat("_UvRotation", Random::Range(0.0f, 360.0f));
  Update();
}

void DetectedPlaneVisualizer_QuorvaAR::Update() {
  if (!m_DetectedPlane) return;
  if (m_DetectedPlane->subsumedBy) return Destroy(Owner());
  m_MeshRenderer->SetEnabled(m_DetectedPlane->IsTracking() && !isHide);
  // The comparison is with the boundary last drawn, so a change that came while the plane was
  // hidden is caught when it shows again.
  if (m_MeshRenderer->Enabled() && m_DetectedPlane->boundary != m_PreviousFrameMeshVertices) RebuildMesh();
}

void DetectedPlaneVisualizer_QuorvaAR::RebuildMesh() {
  const Pose& centre = m_DetectedPlane->centerPose;
  m_PreviousFrameMeshVertices = m_DetectedPlane->boundary;
  m_MeshRenderer->OwnMaterial()->SetVector("_PlaneNormal", Vec4(centre.Up(), 0));
  BuildFeatheredPolygon(m_DetectedPlane->boundary, centre.position, GetComponent<MeshFilter>()->OwnMesh()->Edit());
}

void DetectedPlaneGenerator_QuorvaAR::Update() {
  if (Session::IsTracking()) AddVisuals(TrackableQuery::New);
}

void DetectedPlaneGenerator_QuorvaAR::AddVisuals(TrackableQuery query) {
  Session::GetTrackables(m_NewPlanes, query);
  for (const Shared<DetectedPlane>& plane : m_NewPlanes) {
    // A plane that Start took from the full query may be reported again as new, and would get a
    // second visual.
    if (std::ranges::find(m_Planes, plane) != m_Planes.end()) continue;
    const Ref<SceneObject> visual = Instantiate(DetectedPlanePrefab, Pose(), GetTransform());
    m_Visualizer.emplace_back(visual->GetComponent<DetectedPlaneVisualizer_QuorvaAR>())->Initialize(plane);
    m_Planes.push_back(plane);
  }
}

void DetectedPlaneGenerator_QuorvaAR::Clear_Planelist() {
  for (const auto visualizer : std::exchange(m_Visualizer, {})) {
    if (visualizer) Destroy(visualizer->Owner());  // That of a subsumed plane is gone.
  }
  m_Planes.clear();
}

void ClearPlaneVisuals(Ref<DetectedPlaneGenerator_QuorvaAR> generator) {
  if (!generator) return core::DevTool::SystemErrorLog("ARFunctionCtrl", "PlaneGenerator is null");
  generator->Clear_Planelist();
}

void ArFoundationPlaneMeshVisualizer::Awake() {
  GetComponent<XrPlane>()->boundaryChanged.Connect(this, &ArFoundationPlaneMeshVisualizer::GenerateBoundaryUVs);
}

void ArFoundationPlaneMeshVisualizer::GenerateBoundaryUVs() {
  constexpr float kLeastInnerRadius = 0.001f;
  if (!IsActiveAndEnabled()) return;
  MeshData& mesh = GetComponent<XrPlaneMesh>()->GetMesh()->Edit();
  mesh.uv2.assign(mesh.vertices.size(), Vec2());
  float shortest = std::numeric_limits<float>::max();
  // The last vertex is the centre, which the loop leaves at 0. A radius of 1 and a width of 0.2
  // give 1 / 0.8 = 1.25; the floor keeps the divisor positive where the radius is no larger than
  // the feathering.
  for (std::size_t i = 0; i + 1 < mesh.vertices.size(); ++i) {
    const float radius = Distance(mesh.vertices[i], mesh.vertices.back());
    mesh.uv2[i].x = radius / std::max(radius - m_FeatheringWidth, kLeastInnerRadius);
    shortest = std::min(shortest, mesh.uv2[i].x);
  }
  GetComponent<MeshRenderer>()->OwnMaterial()->SetFloat("_ShortestUVMapping", shortest);
}

}  // namespace quorva::ar
