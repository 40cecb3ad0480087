/*
 * Stores the points of a line behind checked indices and hands them to the ribbon base class as a
 * path in world space.
 */
#include "platform/render/line_renderer.h"

namespace quorva {

void LineRenderer::SetPositionCount(int count) {
  // Checked first, since a negative count would turn into a huge unsigned size in the resize.
  if (count < 0) Fail("A line cannot have {} positions", count);
  positions.resize(count);
}

Vec3 LineRenderer::GetPosition(int index) const {
  CheckIndex(index);
  return positions[index];
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  CheckIndex(index);
  positions[index] = position;
}

void LineRenderer::CheckIndex(int index) const {
  if (index < 0 || index >= PositionCount()) Fail("A line of {} positions has none at {}", PositionCount(), index);
}

std::vector<Vec3> LineRenderer::Path() const {
  if (useWorldSpace) return positions;
  std::vector<Vec3> path;
  path.reserve(positions.size());
  // Transformed anew on each call, so the line follows its object while the stored positions stay
  // local.
  for (const Vec3& position : positions) path.push_back(GetTransform()->TransformPoint(position));
  return path;
}

}  // namespace quorva
