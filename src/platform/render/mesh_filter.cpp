/*
 * Hands out the shared mesh, or a private one that is made once and kept until another is set.
 */
#include "platform/render/mesh_filter.h"

namespace quorva {

void MeshFilter::SetSharedMesh(AssetRef<Mesh> shared) {
  if (shared != mesh) ownsMesh_ = false;
  mesh = std::move(shared);
}

AssetRef<Mesh> MeshFilter::OwnMesh() {
  // The flag is set in the same step as it is read, so later calls return the same mesh. A mesh
  // that has since become null is replaced by an empty one even when the flag was set.
  if (!std::exchange(ownsMesh_, true) || !mesh) mesh = mesh ? mesh->Clone() : MakeAsset<Mesh>();
  return mesh;
}

}  // namespace quorva
