#pragma once

#include "platform/render/mesh_filter.h"
#include "platform/render/primitives.h"
#include "platform/render/renderer.h"

namespace quorva {

/// Draws the mesh of its object's `MeshFilter`.
class MeshRenderer final : public Renderer {
 public:
  Bounds WorldBounds() override;

 private:
  DrawCall Shape(const Camera& camera) override;
  AssetRef<Mesh> FilterMesh() const;

  QUORVA_DESCRIBE(MeshRenderer, Renderer);
};

/// A new object that draws a primitive, white and lit.
Ref<SceneObject> CreatePrimitive(Primitive primitive);

}  // namespace quorva
