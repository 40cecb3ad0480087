#include "core/components/spown_mesh_collider.h"

#include "platform/physics/collider.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace quorva::core {

void SpownMeshCollider::Start() {
  const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  AddComponent<MeshCollider>()->sharedMesh =
      filter ? filter->SharedMesh() : GetComponent<SkinnedMeshRenderer>()->sharedMesh;
}

}  // namespace quorva::core
