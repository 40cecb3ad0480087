#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace quorva {

/// Draws a strip along a path in world space that turns its face to each camera. Width and colour go from the start
/// values to the end values by the share of the path's length walked. Without a material it uses a plain
/// "Transparent" one.
class RibbonRenderer : public Renderer {
 public:
  Bounds WorldBounds() override;

  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();

 protected:
  RibbonRenderer() = default;

  /// In world space. Points that repeat the one before are passed over.
  virtual std::vector<Vec3> Path() const = 0;
  /// Multiplies both widths.
  virtual float WidthScale() const { return 1; }

 private:
  DrawCall Shape(const Camera& camera) final;

  AssetRef<Mesh> ribbon_ = MakeAsset<Mesh>();

  QUORVA_DESCRIBE(RibbonRenderer, Renderer, Fields(startWidth, endWidth, startColor, endColor));
};

}  // namespace quorva
