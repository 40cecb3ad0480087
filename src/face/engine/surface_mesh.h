#pragma once

#include "face/engine/shape.h"

namespace quorva::face {

/// A shape and its triangles. Cheap to copy.
struct Surface_Mesh {
  /// The triangles over the face model's 1220 vertices. Like the next, read from the resources on first use.
  static std::span<const int> sKitTriangles();
  /// The triangles over the 468 vertices of a tracked face.
  static std::span<const int> coreTriangles();

  Surface_Mesh operator+(const BlendShape& displacement) const { return {shape + displacement, TriangleIndices}; }
  operator const Shape&() const { return shape; }

  Shape shape;
  std::span<const int> TriangleIndices;  ///< Three vertex numbers for each; the list must outlive the mesh.
};

}  // namespace quorva::face
