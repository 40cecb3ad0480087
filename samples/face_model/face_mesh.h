#pragma once

#include "samples/face_model/anatomy.h"
#include "samples/face_model/delaunay.h"

namespace quorva::samples {

/// A mesh over the face of anatomy.h. Its landmarks have the vertex numbers that the facial engine expects.
struct FaceMesh {
  std::vector<Spot> spots;
  std::vector<Triangle> triangles;  ///< Clockwise from the front.
};

/// The engine's own mesh: 1220 vertices and 2304 triangles, open at the eyes and the mouth.
FaceMesh MakeModelMesh();

/// The mesh that an AR service tracks: 468 vertices and 898 triangles, closed.
FaceMesh MakeTrackedMesh();

}  // namespace quorva::samples
