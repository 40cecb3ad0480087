#pragma once

#include <span>

#include "content/animals/costume/costume_records.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace quorva::animals {

/// Gives `copy` the triangles of `original` that no mask hides, and clear vertex colours but for those that a mask
/// marks. A mask made for another number of triangles is logged and left out.
void ApplyBodyMasks(const Mesh& original, std::span<const Shared<MeshTrianglesData>> masks, Mesh& copy);

/// Throws for a text that is no mask.
Shared<MeshTrianglesData> ParseBodyMask(const TextAsset& file);

/// For authoring: shows what mask files make of a body.
class AnimalMaskingMeshCreator final : public Component {
 public:
  /// A new mesh; the renderer keeps its own.
  AssetRef<Mesh> Get_MaskingMesh() const;

 private:
  Ref<SkinnedMeshRenderer> TargetRenderer;
  std::string NewMeshName;     ///< For a tool that saves the result.
  std::string destFolderPath;  ///< Likewise.
  std::vector<AssetRef<TextAsset>> MaskingDataFiles;

  QUORVA_DESCRIBE(AnimalMaskingMeshCreator, Component,
                  Fields(TargetRenderer, NewMeshName, destFolderPath, MaskingDataFiles));
};

}  // namespace quorva::animals
