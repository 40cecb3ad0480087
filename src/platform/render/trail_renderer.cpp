#include "platform/render/trail_renderer.h"

#include "platform/base/clock.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"

namespace quorva {

Bounds TrailRenderer::WorldBounds() {
  Bounds bounds{GetTransform()->Position()};
  for (const Point& point : points_) bounds.Encapsulate(point.position);
  bounds.size += std::max(startWidth, endWidth);
  return bounds;
}

void TrailRenderer::LateUpdate() {
  while (!points_.empty() && Time::Now() - points_.back().born > time) points_.pop_back();
  const Vec3 position = GetTransform()->Position();
  if (points_.empty() || Distance(position, points_.front().position) >= minVertexDistance) {
    points_.push_front({position, Time::Now()});
  }
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  Clear();
}

DrawCall TrailRenderer::Shape(const Camera& camera) {
  const std::vector<Vec3> path = Path();
  if (path.size() < 2) return {};
  float length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);

  MeshData& ribbon = ribbon_->Edit();
  ribbon.Clear();
  float covered = 0;
  for (uint32_t i = 0; i < path.size(); ++i) {
    const Vec3 before = path[i > 0 ? i - 1 : 0];
    const Vec3 after = path[std::min<size_t>(i + 1, path.size() - 1)];
    covered += Distance(before, path[i]);
    const float along = covered / length;
    const Vec3 sight =
        camera.orthographic ? camera.GetTransform()->Forward() : path[i] - camera.GetTransform()->Position();
    const Vec3 side = Normalized(Cross(sight, Normalized(after - before))) * Lerp(startWidth, endWidth, along) / 2.0f;

    ribbon.vertices.insert(ribbon.vertices.end(), {path[i] - side, path[i] + side});
    ribbon.uv.insert(ribbon.uv.end(), {{along, 0}, {along, 1}});
    ribbon.colors.insert(ribbon.colors.end(), 2, Color32::From(Lerp(startColor, endColor, along)));
    const uint32_t v = 2 * i;
    if (i > 0) ribbon.subMeshes[0].insert(ribbon.subMeshes[0].end(), {v - 2, v - 1, v + 1, v - 2, v + 1, v});
  }
  return {.mesh = ribbon_, .material = RenderSystem::Get().PlainMaterial("Transparent")};
}

std::vector<Vec3> TrailRenderer::Path() const {
  std::vector<Vec3> path = {GetTransform()->Position()};
  for (const Point& point : points_) {
    if (!Approximately(point.position, path.back())) path.push_back(point.position);
  }
  return path;
}

}  // namespace quorva
