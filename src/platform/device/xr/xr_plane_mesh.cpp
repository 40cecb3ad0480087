/*
 * Builds a plane's mesh as a triangle fan around its centre, and polls the tracking state each
 * frame to switch the renderer. XrPlane calls Rebuild when the outline changes.
 */
#include "platform/device/xr/xr_plane_mesh.h"

#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"

namespace quorva {

void XrPlaneMesh::Update() {
  const Ref<XrPlane> plane = GetComponent<XrPlane>();
  const Ref<Renderer> renderer = GetComponent<Renderer>();
  if (plane && renderer) renderer->SetEnabled(plane->State() == XrTrackingState::Tracking);
}

void XrPlaneMesh::Rebuild(const std::vector<Vec2>& boundary) {
  MeshData& mesh = mesh_->Edit();
  mesh.Clear();
  const auto center = static_cast<std::uint32_t>(boundary.size());
  for (std::uint32_t i = 0; i < center; ++i) {
    mesh.vertices.emplace_back(boundary[i].x, 0, boundary[i].y);
    // Each triangle joins the centre to one edge, and the modulo closes the ring: with 4 corners
    // the centre is index 4 and the last triangle is 4, 3, 0.
    mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {center, i, (i + 1) % center});
  }
  mesh.vertices.emplace_back();
  mesh.normals.assign(mesh.vertices.size(), kUp);
  mesh.uv = boundary;
  // The centre needs an entry too, so that uv stays as long as vertices.
  mesh.uv.emplace_back();
  if (const Ref<MeshFilter> filter = GetComponent<MeshFilter>()) filter->SetSharedMesh(mesh_);
}

}  // namespace quorva
