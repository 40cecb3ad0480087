#pragma once

#include <deque>

#include "platform/render/renderer.h"

namespace quorva {

/// Draws a ribbon, facing the camera, along the way that its object has lately moved. The start is at the object.
/// Without a material it uses a plain "Transparent" one.
class TrailRenderer final : public Renderer {
 public:
  void Clear() { points_.clear(); }
  Bounds WorldBounds() override;

  float time = 1;  ///< Seconds that a point lasts.
  float minVertexDistance = 0.05f;
  float startWidth = 0.1f;
  float endWidth = 0;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);

 private:
  struct Point {
    Vec3 position;
    double born = 0;
  };

  void LateUpdate() override;
  void OnDisable() override;
  DrawCall Shape(const Camera& camera) override;
  /// From the object backward, without repeats.
  std::vector<Vec3> Path() const;

  std::deque<Point> points_;  ///< The newest first.
  AssetRef<Mesh> ribbon_ = MakeAsset<Mesh>();

  QUORVA_DESCRIBE(TrailRenderer, Renderer, Fields(time, minVertexDistance, startWidth, endWidth, startColor, endColor));
};

}  // namespace quorva
