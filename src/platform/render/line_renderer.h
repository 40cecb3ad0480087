#pragma once

#include <vector>

#include "platform/render/ribbon_renderer.h"

namespace quorva {

/// Draws a ribbon through its positions, in the order given. They lie in the object's space unless `useWorldSpace`;
/// either way the widths are in world units.
class LineRenderer final : public RibbonRenderer {
 public:
  int PositionCount() const { return static_cast<int>(positions.size()); }
  /// New positions are at the origin; fewer drop those at the end.
  void SetPositionCount(int count);
  /// Throws for an index outside the positions.
  Vec3 GetPosition(int index) const;
  void SetPosition(int index, Vec3 position);
  const std::vector<Vec3>& GetPositions() const { return positions; }
  /// Replaces all, the count too.
  void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }

  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  float widthMultiplier = 1;  ///< Scales both widths.

 private:
  std::vector<Vec3> Path() const override;
  float WidthScale() const override { return widthMultiplier; }
  void CheckIndex(int index) const;

  QUORVA_DESCRIBE(LineRenderer, RibbonRenderer, Fields(positions, useWorldSpace, widthMultiplier));
};

}  // namespace quorva
