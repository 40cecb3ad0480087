#pragma once

#include "platform/device/xr/xr_trackable.h"
#include "platform/render/mesh.h"

namespace quorva {

/// Gives the `MeshFilter` on a plane's object the plane's shape, and shows its renderer while the plane is tracked.
class XrPlaneMesh final : public Behaviour {
 public:
  /// The boundary's vertices and, last, the centre.
  const AssetRef<Mesh>& GetMesh() const { return mesh_; }

 private:
  friend class XrPlane;

  void Update() override;
  void Rebuild(const std::vector<Vec2>& boundary);

  AssetRef<Mesh> mesh_ = MakeAsset<Mesh>();

  QUORVA_DESCRIBE(XrPlaneMesh, Behaviour);
};

}  // namespace quorva
