#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/scene/behaviour.h"

namespace quorva::content::face {

/// Shows a whole face mesh on its object, whose `MeshFilter` it gives a mesh of its own when it wakes.
class ARCoreAugmentedFaceMeshFilter final : public Behaviour {
 public:
  void SetPosition(Vec3 position, Quat rotation);
  /// Replaces the mesh. Without normals they are computed from the triangles.
  void _UpdateMesh(const std::vector<Vec3>& vertices, const std::vector<Vec3>* normals, const std::vector<Vec2>& uvs,
                   const std::vector<int>& indices);

  AssetRef<Mesh> MeshOf() const { return m_Mesh; }

 private:
  void Awake() override { MakeMesh(); }
  void MakeMesh();

  AssetRef<Mesh> m_Mesh;

  QUORVA_DESCRIBE(ARCoreAugmentedFaceMeshFilter, Behaviour);
};

/// The triangle list of a mesh from authored or tracked indices; throws on one that is negative.
std::vector<std::uint32_t> TriangleList(const std::vector<int>& indices);

}  // namespace quorva::content::face
