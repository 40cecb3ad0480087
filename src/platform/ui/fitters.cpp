/*
 * Sizes rectangles during layout, either to the preferred size on the axis being laid out or to a
 * fixed proportion, whichever axis is passed.
 */
#include "platform/ui/fitters.h"

#include <algorithm>

namespace quorva {

void ContentSizeFitter::LayOut(Axis axis) {
  if ((axis == kHorizontal ? horizontalFit : verticalFit) == FitMode::Unconstrained) return;
  RectTransform& rect = *GetRectTransform();
  rect.SetSize(axis, PreferredSizeOf(rect, axis));
}

void AspectRatioFitter::LayOut(Axis) {
  if (aspectMode == AspectMode::None || !(aspectRatio > 0) || !std::isfinite(aspectRatio)) return;
  RectTransform& rect = *GetRectTransform();
  if (aspectMode == AspectMode::WidthControlsHeight) return rect.SetSize(kVertical, rect.Size().x / aspectRatio);
  if (aspectMode == AspectMode::HeightControlsWidth) return rect.SetSize(kHorizontal, rect.Size().y * aspectRatio);

  const Ref<RectTransform> parent = rect.Parent().As<RectTransform>();
  if (!parent) return;
  // These are heights. For a ratio of 2 in a 400 by 300 parent they are 200 and 300, giving 400 by
  // 200 to fit and 600 by 300 to cover.
  const auto [fitting, covering] = std::minmax({parent->Size().y, parent->Size().x / aspectRatio});
  rect.SetAnchors(Vec2(0), Vec2(1));
  rect.SetAnchoredPosition({});
  rect.SetSize(Vec2(aspectRatio, 1) * (aspectMode == AspectMode::FitInParent ? fitting : covering));
}

}  // namespace quorva
