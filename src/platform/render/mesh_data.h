#pragma once

#include <array>
#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"

namespace quorva {

/// The four bones that move one vertex. The weights add up to 1.
struct BoneWeights {
  glm::u16vec4 bones;
  Vec4 weights;
};

/// How far each vertex and normal moves at full weight. `normals` may be empty.
struct BlendShape {
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
};

/// Triangles in memory. Each list of attributes is empty, or has one entry for each vertex.
struct MeshData {
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Color32> colors;  ///< White where there are none.
  std::vector<Vec2> uv;         ///< (0, 0) is a texture's bottom left.
  std::vector<Vec2> uv2;

  /// One list for each material: three indexes a triangle, clockwise as seen from the front.
  std::vector<std::vector<uint32_t>> subMeshes = {{}};

  std::vector<BoneWeights> boneWeights;
  std::vector<Mat4> bindPoses;  ///< For each bone, from the mesh's space to the bone's.
  std::vector<BlendShape> blendShapes;

  /// The indexes of all sub-meshes, one after the other.
  std::vector<uint32_t> Triangles() const;
  /// The box around the vertices, or around those that one sub-mesh uses; an empty box at the origin where there
  /// are none.
  Bounds ComputeBounds() const;
  Bounds ComputeBounds(size_t subMesh) const;
  /// Smooth where triangles share a vertex.
  void RecalculateNormals();
  /// Appends a quad to the last sub-mesh. The corners are its bottom left, top left, top right and bottom right.
  void AddQuad(const std::array<Vec3, 4>& corners, Rect uvRect, Color32 color);
  /// Leaves one empty sub-mesh, and keeps the memory.
  void Clear();

  /// Throws when a list has the wrong length or an index points outside.
  void Validate() const;
};

}  // namespace quorva
