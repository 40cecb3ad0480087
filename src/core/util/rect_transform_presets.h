#pragma once

#include "platform/ui/rect_transform.h"
#include "platform/ui/text_style.h"

/// Geometry of interface rectangles. A position on a rectangle is a pair of fractions from its bottom left.
namespace quorva::core::RectTransformPresetApplyUtils {

using Element = Ref<RectTransform>;

/// Throws for a value that is none of the nine.
Vec2 ToViewportCoords(TextAnchor textAnchor);

/// The element stays where it is.
void SetPivot(Element rectTransform, Vec2 newPivot);
inline void SetPivot(Element rectTransform, TextAnchor newPivot) {
  SetPivot(rectTransform, ToViewportCoords(newPivot));
}

/// With the anchors at one point, the element keeps its size.
void SetAnchors(Element rectTransform, Vec2 anchorMin, Vec2 anchorMax);
inline void AnchorToPoint(Element rectTransform, Vec2 anchorPoint) {
  SetAnchors(rectTransform, anchorPoint, anchorPoint);
}
void AnchorAndPivotToPoint(Element rectTransform, Vec2 point);

float LeftEdgeX(Element rectTransform, bool inWorldCoordinates);
float RightEdgeX(Element rectTransform, bool inWorldCoordinates);
float LowerEdgeY(Element rectTransform, bool inWorldCoordinates);
float UpperEdgeY(Element rectTransform, bool inWorldCoordinates);
Vec2 LowerLeftCorner(Element rectTransform, bool inWorldCoordinates);
Vec2 LowerRightCorner(Element rectTransform, bool inWorldCoordinates);
Vec2 UpperRightCorner(Element rectTransform, bool inWorldCoordinates);
Vec2 UpperLeftCorner(Element rectTransform, bool inWorldCoordinates);
Vec2 Center(Element rectTransform, bool inWorldCoordinates);
inline float Width(Element rectTransform) { return rectTransform->Size().x; }
inline float Height(Element rectTransform) { return rectTransform->Size().y; }

/// These two add local sizes to world positions, so they suit an unscaled canvas.
Vec2 GetPositionOnRect(Element rectTransform, Vec2 anchorPos, bool inWorldCoordinates);

/// Puts the element's own point at `anchorPos` on its parent's. Throws if the parent has no rectangle.
void PositionRelativeToParent(Element rectTransform, Vec2 anchorPos);
inline void PositionRelativeToParent(Element rectTransform, TextAnchor preset) {
  PositionRelativeToParent(rectTransform, ToViewportCoords(preset));
}

void ApplyAnchorPreset(Element rectTransform, TextAnchor presetToApply, bool alsoSetPivot, bool alsoSetPosition);
void ApplyAnchorPresetRecursively(Element rectTransform, TextAnchor presetToApply, bool alsoSetPivot,
                                  bool alsoSetPosition);

}  // namespace quorva::core::RectTransformPresetApplyUtils
