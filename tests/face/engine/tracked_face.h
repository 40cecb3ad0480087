#pragma once

#include <map>

#include "platform/math/vector.h"
#include "samples/face_model/deformations.h"
#include "samples/face_model/face_mesh.h"

namespace quorva::test {

using Weights = std::map<face::BlendShapeEnum, double>;

/// The 468 vertices that an AR service would report for a face with these weights.
inline std::vector<Vec3> TrackedFace(const Weights& weights = {}) {
  static const samples::FaceMesh mesh = samples::MakeTrackedMesh();
  std::vector<Vec3> vertices;
  for (const samples::Spot& spot : mesh.spots) {
    glm::dvec3 millimetres = samples::Surface(spot);
    for (const auto& [shape, weight] : weights) millimetres += weight * samples::Expression(shape, spot);
    vertices.emplace_back(millimetres / 1000.0);
  }
  return vertices;
}

}  // namespace quorva::test
