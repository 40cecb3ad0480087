/*
 * Brings tracking records to scene objects as plane outlines, face meshes and a three-valued
 * state. A change of the record leads to OnUpdated, where planes and faces rebuild what they
 * derive from it. Anchors work the other way round: they look for a manager themselves until they
 * have a record.
 */
#include "platform/device/xr/xr_trackable.h"

#include "platform/device/xr/xr_managers.h"
#include "platform/device/xr/xr_plane_mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/scene/scene.h"

namespace quorva {

XrTrackingState XrTrackable::State() const {
  if (!record_ || record_->trackingState == TrackingState::Stopped) return XrTrackingState::None;
  return record_->IsTracking() ? XrTrackingState::Tracking : XrTrackingState::Limited;
}

void XrPlane::OnUpdated() {
  // The inverse of the centre pose takes the corners into the plane's own space, where the outline
  // lies in x and z and y can be dropped.
  const Pose toLocal = Record().centerPose.Inverse();
  std::vector<Vec2> boundary;
  for (const Vec3& corner : Record().boundary) {
    const Vec3 local = toLocal * corner;
    boundary.emplace_back(local.x, local.z);
  }
  // An unchanged outline costs neither a mesh rebuild nor a signal.
  if (boundary == boundary_) return;
  boundary_ = std::move(boundary);
  if (const Ref<XrPlaneMesh> mesh = GetComponent<XrPlaneMesh>()) mesh->Rebuild(boundary_);
  boundaryChanged.Emit();
}

XrTrackingState XrImage::State() const {
  const XrTrackingState state = XrTrackable::State();
  // Record() is read only once the state is Tracking, which implies that there is a record.
  const bool remembered =
      state == XrTrackingState::Tracking && Record().trackingMethod != ImageTrackingMethod::FullTracking;
  return remembered ? XrTrackingState::Limited : state;
}

void XrFace::OnUpdated() {
  const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  if (!filter) return;
  const AugmentedFace& face = Record();
  MeshData& mesh = filter->OwnMesh()->Edit();
  mesh.Clear();
  mesh.vertices = face.vertices;
  mesh.normals = face.normals;
  mesh.uv = face.uvs;
  mesh.subMeshes = {face.triangles};
}

void XrAnchor::OnEnable() { Join(); }

// Tried again each frame, since a manager may appear or be enabled after the anchor. Join returns
// at once when the record is set.
void XrAnchor::Update() { Join(); }

void XrAnchor::Join() {
  if (record_) return;
  for (const Ref<XrAnchorManager> manager : Scene::Current().FindAll<XrAnchorManager>()) {
    if (manager->Enabled()) return manager->Attach(*this);
  }
}

}  // namespace quorva
