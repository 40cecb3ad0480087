/*
 * Keeps the object's recent positions in a queue that `LateUpdate` trims by age and extends by
 * distance; `Path` puts the present position in front, so the ribbon reaches the object between
 * stored points.
 */
#include "platform/render/trail_renderer.h"

#include "platform/base/clock.h"

namespace quorva {

TrailRenderer::TrailRenderer() {
  endWidth = 0;
  endColor = Color::White().WithAlpha(0);
}

void TrailRenderer::LateUpdate() {
  while (!points_.empty() && Time::Now() - points_.back().born > time) points_.pop_back();
  const Vec3 position = GetTransform()->Position();
  // The empty test comes first, since `front()` needs a point.
  if (points_.empty() || Distance(position, points_.front().position) >= minVertexDistance) {
    points_.push_front({position, Time::Now()});
  }
}

void TrailRenderer::OnDisable() {
  RibbonRenderer::OnDisable();
  Clear();
}

std::vector<Vec3> TrailRenderer::Path() const {
  std::vector<Vec3> path = {GetTransform()->Position()};
  for (const Point& point : points_) path.push_back(point.position);
  return path;
}

}  // namespace quorva
