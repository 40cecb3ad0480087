/*
 * Loads the triangle lists of two meshes from one resource, each on its first request, and hands
 * out views that stay valid because the lists are static.
 */
#include "face/engine/surface_mesh.h"

#include "face/engine/landmarks.h"
#include "face/engine/mat_file.h"

namespace quorva::face {

namespace {

std::vector<int> LoadTriangles(const std::string& name, int vertexCount) {
  const NamedMatrices tables = LoadMatResource("yFaceModel/triangles");
  std::vector<int> indices;
  for (const double index : FindMatrix(tables, name).Values()) {
    // Written as a negation so that NaN, which fails every comparison, is refused too. Of ten
    // vertices, 9 passes and 10 throws.
    if (!(index >= 0 && index < vertexCount)) Fail("{} names vertex {} of {}", name, index, vertexCount);
    indices.push_back(static_cast<int>(index));
  }
  return indices;
}

}  // namespace

std::span<const int> Surface_Mesh::sKitTriangles() {
  static const std::vector<int> triangles = LoadTriangles("sKitTriangles", landmarks::kKitVertexCount);
  return triangles;
}

std::span<const int> Surface_Mesh::coreTriangles() {
  static const std::vector<int> triangles = LoadTriangles("coreTriangles", landmarks::kCoreVertexCount);
  return triangles;
}

}  // namespace quorva::face
