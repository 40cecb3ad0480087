/*
 * Rebuilds one strip mesh for each camera that may see it: `Submit` first tests the bounds, which
 * depend on no camera, then has the path turned into pairs of vertices set across the line of
 * sight.
 */
#include "platform/render/ribbon_renderer.h"

#include "platform/render/camera.h"
#include "platform/render/render_system.h"

namespace quorva {
namespace {

std::vector<Vec3> WithoutRepeats(std::vector<Vec3> path) {
  // A repeat at either end would leave that end no direction, and a path of repeats alone a length
  // of 0 to divide by.
  const auto repeats = std::ranges::unique(path, [](Vec3 a, Vec3 b) { return Approximately(a, b); });
  path.erase(repeats.begin(), repeats.end());
  return path;
}

}  // namespace

Bounds RibbonRenderer::WorldBounds() {
  const std::vector<Vec3> path = Path();
  if (path.empty()) return {GetTransform()->Position()};
  Bounds bounds{path.front()};
  for (const Vec3& point : path) bounds.Encapsulate(point);
  // The wider end's full width on each axis, as the strip may turn any way.
  bounds.size += std::max(startWidth, endWidth) * std::abs(WidthScale());
  return bounds;
}

DrawCall RibbonRenderer::Shape(const Camera& camera) {
  const std::vector<Vec3> path = WithoutRepeats(Path());
  // `Submit` drops a call without a mesh.
  if (path.size() < 2) return {};
  float length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);

  MeshData& ribbon = ribbon_->Edit();
  ribbon.Clear();
  const float scale = WidthScale();
  float covered = 0;
  for (uint32_t i = 0; i < path.size(); ++i) {
    const Vec3 before = path[i > 0 ? i - 1 : 0];
    const Vec3 after = path[std::min<size_t>(i + 1, path.size() - 1)];
    // Adds 0 at the first point: segments of 1 and 3 give the shares 0, 0.25 and 1.
    covered += Distance(before, path[i]);
    const float along = covered / length;
    const Vec3 sight =
        camera.orthographic ? camera.GetTransform()->Forward() : path[i] - camera.GetTransform()->Position();
    const float width = Lerp(startWidth, endWidth, along) * scale;
    const Vec3 side = Normalized(Cross(sight, Normalized(after - before))) * width / 2.0f;

    ribbon.vertices.insert(ribbon.vertices.end(), {path[i] - side, path[i] + side});
    ribbon.uv.insert(ribbon.uv.end(), {{along, 0}, {along, 1}});
    ribbon.colors.insert(ribbon.colors.end(), 2, Color32::From(Lerp(startColor, endColor, along)));
    const uint32_t v = 2 * i;
    // Joins this pair to the last: at i = 1, triangles 0, 1, 3 and 0, 3, 2.
    if (i > 0) ribbon.subMeshes[0].insert(ribbon.subMeshes[0].end(), {v - 2, v - 1, v + 1, v - 2, v + 1, v});
  }
  return {.mesh = ribbon_, .material = RenderSystem::Get().PlainMaterial("Transparent")};
}

}  // namespace quorva
