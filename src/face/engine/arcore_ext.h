#pragma once

#include "face/engine/matrix_bridge.h"
#include "face/engine/surface_mesh.h"

namespace quorva::face {

/// Turns a face that the AR service tracks into the engine's input. What it makes owns a copy of the vertices, and
/// points at the engine's list of triangles, which lasts the whole run.
namespace ARcore_ext {

inline Shape MakeShape(std::span<const Vec3> vertices) { return Shape(EngineVectorExtension::TodoubleArray(vertices)); }

/// Takes the face's vertices as the service reports them, in the frame of its centre pose.
inline Surface_Mesh MakeSM(std::span<const Vec3> vertices) {
  return {MakeShape(vertices), Surface_Mesh::coreTriangles()};
}

}  // namespace ARcore_ext

}  // namespace quorva::face
