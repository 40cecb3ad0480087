#pragma once

#include <deque>

#include "platform/render/ribbon_renderer.h"

namespace quorva {

/// Draws a ribbon along the way that its object has lately moved. The start is at the object.
class TrailRenderer final : public RibbonRenderer {
 public:
  TrailRenderer();

  void Clear() { points_.clear(); }

  float time = 1;  ///< Seconds that a point lasts.
  float minVertexDistance = 0.05f;

 private:
  struct Point {
    Vec3 position;
    double born = 0;
  };

  void LateUpdate() override;
  void OnDisable() override;
  /// From the object backward.
  std::vector<Vec3> Path() const override;

  std::deque<Point> points_;  ///< The newest first.

  QUORVA_DESCRIBE(TrailRenderer, RibbonRenderer, Fields(time, minVertexDistance));
};

}  // namespace quorva
