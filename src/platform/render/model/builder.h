#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/model/file.h"
#include "platform/render/model/materials.h"
#include "platform/scene/transform.h"

namespace quorva::gltf {

/// Turns the nodes of a file's scene into objects, with their renderers.
class Builder final {
 public:
  /// What `decoded` holds made ready is taken from it rather than made again.
  explicit Builder(Decoded& decoded);

  /// The scene's top nodes become the children of `root`.
  void Build(Ref<Transform> root);

  /// For each node, its path from the root; empty for one that is not in the scene.
  const std::vector<std::string>& Paths() const { return paths_; }
  /// The meshes and materials in use, each once.
  const std::vector<AssetRef<Asset>>& Assets() const { return assets_; }

 private:
  std::vector<int> TopNodes() const;
  void AddNode(int index, Ref<Transform> parent, const std::string& parentPath, int depth);
  void AddRenderer(int index);
  AssetRef<Mesh> GetMesh(int mesh, int skin);
  std::vector<AssetRef<Material>> MaterialsOf(int mesh);

  const tinygltf::Model& file_;
  std::map<std::pair<int, int>, ReadyMesh>& readyMeshes_;
  Materials materials_;
  std::vector<Ref<Transform>> transforms_;
  std::vector<std::string> paths_;
  std::map<std::pair<int, int>, AssetRef<Mesh>> meshes_;
  std::vector<AssetRef<Asset>> assets_;
};

}  // namespace quorva::gltf
