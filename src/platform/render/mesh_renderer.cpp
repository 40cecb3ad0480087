/*
 * Draws whatever mesh the object's `MeshFilter` holds, looked up anew for each box and each draw
 * call, so that a mesh swapped there needs no notice here.
 */
#include "platform/render/mesh_renderer.h"

namespace quorva {

Bounds MeshRenderer::WorldBounds() {
  const AssetRef<Mesh> mesh = FilterMesh();
  // Without a filter or a mesh this is an empty box at the object's own origin.
  return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(GetTransform()->LocalToWorld());
}

DrawCall MeshRenderer::Shape(const Camera&) {
  return {.mesh = FilterMesh(), .toWorld = GetTransform()->LocalToWorld()};
}

AssetRef<Mesh> MeshRenderer::FilterMesh() const {
  const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  return filter ? filter->SharedMesh() : nullptr;
}

Ref<SceneObject> CreatePrimitive(Primitive primitive) {
  const Ref<SceneObject> object = SceneObject::Create(std::string(EnumName(primitive)));
  object->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(primitive));
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Lit"));
  return object;
}

}  // namespace quorva
