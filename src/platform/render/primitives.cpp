/*
 * Builds the vertices and triangles of the basic shapes and keeps one shared mesh for each. Every
 * shape is made of grids: a function maps texture coordinates to a position and a normal, and
 * `AddGrid` samples it and joins the samples into triangles. Such a function must have u run right
 * and v up as seen from outside, or its faces turn inward and are culled.
 */
#include "platform/render/primitives.h"

#include <map>

namespace quorva {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr int kSlices = 24;
constexpr int kRings = 16;

struct SurfacePoint {
  Vec3 position;
  Vec3 normal;
};

/// Appends a grid over the unit square of texture coordinates. Seen from the front, u runs right and v up.
void AddGrid(MeshData& mesh, int columns, int rows, const std::function<SurfacePoint(Vec2)>& pointAt) {
  // Indices count from here, so several grids can share one mesh.
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      // Both ends are sampled, so on a round shape the columns at u = 0 and u = 1 coincide in
      // place but differ in texture coordinate.
      const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
      const SurfacePoint point = pointAt(uv);
      mesh.vertices.push_back(point.position);
      mesh.normals.push_back(point.normal);
      mesh.uv.push_back(uv);
      // The last row and column close the cells before them and start none of their own.
      if (row == rows || column == columns) continue;
      // With one column and `first` at 4, `low` is 4 and `high` 6, which gives the triangles 4, 6,
      // 7 and 4, 7, 5: clockwise from the front. Some of these vertices are appended only in later
      // steps.
      const uint32_t low = first + row * (columns + 1) + column;
      const uint32_t high = low + columns + 1;
      mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {low, high, high + 1, low, high + 1, low + 1});
    }
  }
}

void AddSquare(MeshData& mesh, Vec3 normal, Vec3 up, float side, float offset) {
  // Needs `normal` and `up` to be perpendicular unit vectors. For the quad, -z and +y give +x.
  const Vec3 right = glm::cross(normal, up);
  AddGrid(mesh, 1, 1, [&](Vec2 uv) {
    return SurfacePoint{normal * offset + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * side, normal};
  });
}

Vec3 Around(float u) { return {std::cos(u * kTurn), 0, std::sin(u * kTurn)}; }

Vec3 OnUnitSphere(Vec2 uv) {
  // From -90 degrees at v = 0, the lower pole, to 90 at v = 1.
  const float latitude = (uv.y - 0.5f) * kTurn / 2;
  return Around(uv.x) * std::cos(latitude) + Vec3(0, std::sin(latitude), 0);
}

void AddCube(MeshData& mesh) {
  for (const float sign : {-1.0f, 1.0f}) {
    AddSquare(mesh, {sign, 0, 0}, {0, 1, 0}, 1, 0.5f);
    // Up is z here, because a vector parallel to the normal would make the cross product zero.
    AddSquare(mesh, {0, sign, 0}, {0, 0, 1}, 1, 0.5f);
    AddSquare(mesh, {0, 0, sign}, {0, 1, 0}, 1, 0.5f);
  }
}

/// The odd number of rows leaves one to span the gap between the two caps.
void AddCapsule(MeshData& mesh) {
  AddGrid(mesh, kSlices, kRings + 1, [&](Vec2 uv) {
    const bool upper = uv.y > 0.5f;
    // Of the 17 rows, row 8 maps to 8/16 and row 9 to (9 - 1)/16: both are the equator, one moved
    // down by 0.5 and the other up, and the straight side lies between them.
    const Vec3 normal = OnUnitSphere({uv.x, (uv.y * (kRings + 1) - (upper ? 1 : 0)) / kRings});
    return SurfacePoint{normal * 0.5f + Vec3(0, upper ? 0.5f : -0.5f, 0), normal};
  });
}

void AddCylinder(MeshData& mesh) {
  const Vec3 up(0, 1, 0);
  // The bottom runs from its centre out to the rim and the top from the rim in, which makes both
  // face outward. The rims are repeated in the side's grid because the normals differ there.
  AddGrid(mesh, kSlices, 1, [&](Vec2 uv) { return SurfacePoint{Around(uv.x) * 0.5f * uv.y - up, -up}; });
  AddGrid(mesh, kSlices, 1, [&](Vec2 uv) {
    return SurfacePoint{Around(uv.x) * 0.5f + up * (uv.y * 2 - 1), Around(uv.x)};
  });
  AddGrid(mesh, kSlices, 1, [&](Vec2 uv) { return SurfacePoint{Around(uv.x) * 0.5f * (1 - uv.y) + up, up}; });
}

}  // namespace

MeshData PrimitiveData(Primitive primitive) {
  MeshData mesh;
  switch (primitive) {
    case Primitive::Quad:
      AddSquare(mesh, {0, 0, -1}, {0, 1, 0}, 1, 0);
      break;
    case Primitive::Plane:
      AddSquare(mesh, {0, 1, 0}, {0, 0, -1}, 10, 0);
      break;
    case Primitive::Cube:
      AddCube(mesh);
      break;
    case Primitive::Sphere:
      AddGrid(mesh, kSlices, kRings, [](Vec2 uv) { return SurfacePoint{OnUnitSphere(uv) * 0.5f, OnUnitSphere(uv)}; });
      break;
    case Primitive::Capsule:
      AddCapsule(mesh);
      break;
    case Primitive::Cylinder:
      AddCylinder(mesh);
      break;
  }
  return mesh;
}

AssetRef<Mesh> PrimitiveMesh(Primitive primitive) {
  static std::map<Primitive, AssetRef<Mesh>> meshes;
  AssetRef<Mesh>& mesh = meshes[primitive];
  // Empty on the first request, and still empty if an earlier attempt to build the mesh threw, so
  // the next call tries again.
  if (!mesh) {
    mesh = MakeAsset<Mesh>(PrimitiveData(primitive));
    mesh->SetName(std::string(EnumName(primitive)));
  }
  return mesh;
}

}  // namespace quorva
