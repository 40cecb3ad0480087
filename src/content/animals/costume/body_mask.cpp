/*
 * Combines the masks of several costume pieces into one code per body triangle and writes the
 * result into a copy of the body mesh. The copy must have the original's vertices, since the
 * indices are carried over unchanged, and must be a separate mesh, since its sub-meshes are
 * emptied while the original's are read.
 */
#include "content/animals/costume/body_mask.h"

#include "platform/reflect/type_builder.h"

namespace quorva::animals {
namespace {

/// One code for each triangle. Hiding wins over marking.
std::vector<int> Merge(std::span<const Shared<MeshTrianglesData>> masks, std::size_t triangleCount) {
  std::vector<int> merged(triangleCount);
  for (const Shared<MeshTrianglesData>& mask : masks) {
    const std::vector<int>& codes = mask->Triangles;
    if (codes.size() != triangleCount) {
      LogInfo("OriginalMeshCount: {}/ MeshMaskCount: {}", triangleCount, codes.size());
      continue;
    }
    for (std::size_t i = 0; i < triangleCount; ++i) {
      const bool counts = codes[i] == MeshTrianglesData::kHide || codes[i] == MeshTrianglesData::kMark;
      // Codes other than these two change nothing. Masks {0,2,1} and {1,0,2} merge to {1,2,1}, in
      // either order.
      if (counts && merged[i] != MeshTrianglesData::kHide) merged[i] = codes[i];
    }
  }
  return merged;
}

}  // namespace

void ApplyBodyMasks(const Mesh& original, std::span<const Shared<MeshTrianglesData>> masks, Mesh& copy) {
  const MeshData& source = original.Data();
  source.Validate();
  const std::vector<int> codes = Merge(masks, source.Triangles().size() / 3);

  MeshData& masked = copy.Edit();
  masked.colors.assign(source.vertices.size(), Color32{0, 0, 0, 0});
  masked.subMeshes.clear();
  std::size_t corner = 0;
  for (const std::vector<uint32_t>& subMesh : source.subMeshes) {
    // Added even if all its triangles turn out hidden, so that the sub-meshes keep their
    // numbering.
    std::vector<uint32_t>& kept = masked.subMeshes.emplace_back();
    for (const uint32_t vertex : subMesh) {
      // The corner count runs on across sub-meshes: after a first one of 2 triangles, the second
      // starts at corner 6 and so at code 2.
      const int code = codes.at(corner++ / 3);
      if (code != MeshTrianglesData::kHide) kept.push_back(vertex);
      if (code == MeshTrianglesData::kMark) masked.colors[vertex] = {255, 0, 0, 255};
    }
  }
}

Shared<MeshTrianglesData> ParseBodyMask(const TextAsset& file) {
  return MakeShared<MeshTrianglesData>(ParseJson<MeshTrianglesData>(file.Text(), file.Name()));
}

AssetRef<Mesh> AnimalMaskingMeshCreator::Get_MaskingMesh() const {
  std::vector<Shared<MeshTrianglesData>> masks;
  for (const AssetRef<TextAsset>& file : MaskingDataFiles) masks.push_back(ParseBodyMask(*file));
  const AssetRef<Mesh> copy = TargetRenderer->sharedMesh->Clone();
  ApplyBodyMasks(*TargetRenderer->sharedMesh, masks, *copy);
  return copy;
}

}  // namespace quorva::animals
