#pragma once

#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace quorva {

/// Holds its object's mesh. The primitives are authored as "builtin/cube", "builtin/quad" and so on.
class MeshFilter final : public Component {
 public:
  /// The mesh as it is, which other objects may use too.
  AssetRef<Mesh> SharedMesh() const { return mesh; }
  void SetSharedMesh(AssetRef<Mesh> shared);

  /// The mesh for changing: a copy, or an empty one, the first time that it is asked for.
  AssetRef<Mesh> OwnMesh();

 private:
  AssetRef<Mesh> mesh;
  bool ownsMesh_ = false;

  QUORVA_DESCRIBE(MeshFilter, Component, Fields(mesh));
};

}  // namespace quorva
