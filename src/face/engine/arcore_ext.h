#pragma once

#include "face/engine/korvelin/recycler.h"
#include "face/engine/matrix_bridge.h"
#include "face/engine/surface_mesh.h"

namespace quorva::face {

/// Turns a face that the AR service tracks into the engine's input. What it makes owns a copy of the vertices, and
/// points at the engine's list of triangles, which lasts the whole run.
namespace ARcore_ext {

/// The coordinates in double precision, as `EngineVectorExtension::TodoubleArray` gives them, in a recycled block.
inline Shape MakeShape(std::span<const Vec3> vertices) {
  std::vector<double, korvelin::Recycler::Allocator<double>> coordinates;
  coordinates.reserve(3 * vertices.size());
  for (const Vec3& vertex : vertices) coordinates.insert(coordinates.end(), {vertex.x, vertex.y, vertex.z});
  return Shape(std::span<const double>(coordinates));
}

/// Takes the face's vertices as the service reports them, in the frame of its centre pose.
inline Surface_Mesh MakeSM(std::span<const Vec3> vertices) {
  return {MakeShape(vertices), Surface_Mesh::coreTriangles()};
}

}  // namespace ARcore_ext

}  // namespace quorva::face
