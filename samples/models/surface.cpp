/*
 * Builds an ellipsoid mesh and edits meshes in place, where BindTo and AddShape touch only the
 * vertices present at the call, so whatever Append brings in later keeps its own skin and shifts.
 */
#include "samples/models/surface.h"

namespace quorva::samples {

void Surface::Append(const Surface& other) {
  // Must be read before the insert below grows the vertex list.
  const Triangle offset(vertices.size());
  for (const Triangle& triangle : other.triangles) triangles.push_back(triangle + offset);
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

Surface& Surface::BindTo(int bone) {
  for (Vertex& vertex : vertices) vertex.skin = {{bone, 0, 0, 0}, {1, 0, 0, 0}};
  return *this;
}

Surface& Surface::AddShape(const std::string& name, const std::function<Vec3(Vec3)>& move) {
  for (Vertex& vertex : vertices) vertex.shifts[name] = move(vertex.position) - vertex.position;
  return *this;
}

Surface Globe(const Pose& pose, Vec3 radii, int segments) {
  const int rings = segments / 2;
  Surface globe;
  for (int ring = 0; ring <= rings; ++ring) {
    for (int segment = 0; segment <= segments; ++segment) {
      const Vec2 uv = Vec2(segment, ring) / Vec2(segments, rings);
      const float around = 2 * kPi * uv.x;
      const float along = kPi * uv.y;
      const Vec3 unit(std::cos(around) * std::sin(along), std::sin(around) * std::sin(along), -std::cos(along));
      // Dividing by the radii keeps the normal square to the ellipsoid, which the scaled position
      // would do only for a sphere.
      globe.vertices.push_back({pose * (unit * radii), pose.rotation * Normalized(unit / radii), uv});

      if (ring == rings || segment == segments) continue;
      const int here = ring * (segments + 1) + segment;
      const int above = here + segments + 1;
      // At each pole a whole ring falls on one point, so the triangle with two corners there is
      // left out.
      if (ring > 0) globe.triangles.emplace_back(here, here + 1, above);
      if (ring < rings - 1) globe.triangles.emplace_back(here + 1, above + 1, above);
    }
  }
  return globe;
}

}  // namespace quorva::samples
