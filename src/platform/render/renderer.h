#pragma once

#include <memory>
#include <vector>

#include "platform/render/drawable.h"

namespace quorva {

/// Draws a mesh, each sub-mesh with the material in the slot of its number. An empty slot draws nothing, and slots
/// beyond the last sub-mesh draw that one again.
class Renderer : public Drawable {
 public:
  /// The materials as they are, which other renderers may use too.
  const std::vector<AssetRef<Material>>& SharedMaterials() const { return materials; }
  AssetRef<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
  void SetSharedMaterials(std::vector<AssetRef<Material>> shared) { materials = std::move(shared); }
  /// Fills the first slot.
  void SetSharedMaterial(AssetRef<Material> shared);

  /// The materials for changing: each slot gets a copy of its own, the first time that it is asked for.
  const std::vector<AssetRef<Material>>& OwnMaterials();
  AssetRef<Material> OwnMaterial();

  /// Values that stand in for the materials' on this renderer alone. They are copied.
  void SetPropertyBlock(const ShaderValues& values) { propertyBlock_ = std::make_shared<ShaderValues>(values); }
  ShaderValues PropertyBlock() const { return propertyBlock_ ? *propertyBlock_ : ShaderValues(); }

  /// The box around what is drawn, in world space.
  virtual Bounds WorldBounds() = 0;

  void Prepare(Camera& camera) final;
  /// Also has the programs of its materials compiled ahead, on the GL worker, while the rest of the scene comes in.
  void OnEnable() override;
  void Submit(Camera& camera, DrawList& calls) final;

  int sortingOrder = 0;
  bool castShadows = true;  ///< Kept for the contents that switch it; the renderer draws no shadows.

 protected:
  /// A call with the mesh, its matrix and perhaps a main texture. Its material is used while there are no slots.
  virtual DrawCall Shape(const Camera& camera) = 0;

 private:
  void MakeOwn(AssetRef<Material>& slot);

  std::vector<AssetRef<Material>> materials;
  std::vector<AssetRef<Material>> ownCopies_;
  std::shared_ptr<const ShaderValues> propertyBlock_;

  QUORVA_DESCRIBE(Renderer, Drawable, Fields(materials, sortingOrder, castShadows));
};

}  // namespace quorva
