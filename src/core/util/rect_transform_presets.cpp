/*
 * Computes points and edges of interface rectangles, and anchors, re-pivots and places them. The
 * getters go through Point, which turns fractions into a local or world position. The setters work
 * on fraction pairs, into which ToViewportCoords turns a TextAnchor. The preset functions chain
 * them: anchors first, then the pivot and the position if asked for. No state is kept here beyond
 * that of the element passed in.
 */
#include "core/util/rect_transform_presets.h"

namespace quorva::core::RectTransformPresetApplyUtils {
namespace {

/// The point at those fractions of the rectangle, with the axes that are masked out at the pivot.
Vec2 Point(Element element, Vec2 fraction, bool inWorld, Vec2 mask = Vec2(1)) {
  // An element 100 wide with its pivot in the middle has its minimum at -50, so fraction 1 gives
  // -50 + 100 = 50.
  const Vec2 local = (element->LocalRect().Min() + element->Size() * fraction) * mask;
  return inWorld ? Vec2(element->TransformPoint(Vec3(local, 0))) : local;
}

}  // namespace

Vec2 ToViewportCoords(TextAnchor textAnchor) {
  if (EnumName(textAnchor).empty()) Fail("Didn't account for {}", static_cast<int>(textAnchor));
  return FractionOf(textAnchor);
}

void SetPivot(Element element, Vec2 newPivot) {
  // The position has to make up for the pivot's move. At width 100, going from pivot 0 to 1 gives
  // a shift of -100, and subtracting it moves the local position by +100.
  const Vec2 shift = (element->Pivot() - newPivot) * element->Size();
  element->SetPivot(newPivot);
  element->SetLocalPosition(element->LocalPosition() - Vec3(shift, 0));
}

void SetAnchors(Element element, Vec2 anchorMin, Vec2 anchorMax) {
  // Read before the anchors change, since the size may depend on them.
  const Vec2 size = element->Size();
  element->SetAnchors(anchorMin, anchorMax);
  element->SetSizeDelta(size);
}

void AnchorAndPivotToPoint(Element element, Vec2 point) {
  AnchorToPoint(element, point);
  SetPivot(element, point);
}

float LeftEdgeX(Element element, bool inWorld) { return Point(element, Vec2(0), inWorld, {1, 0}).x; }
float RightEdgeX(Element element, bool inWorld) { return Point(element, Vec2(1), inWorld, {1, 0}).x; }
float LowerEdgeY(Element element, bool inWorld) { return Point(element, Vec2(0), inWorld, {0, 1}).y; }
float UpperEdgeY(Element element, bool inWorld) { return Point(element, Vec2(1), inWorld, {0, 1}).y; }
Vec2 LowerLeftCorner(Element element, bool inWorld) { return Point(element, {0, 0}, inWorld); }
Vec2 LowerRightCorner(Element element, bool inWorld) { return Point(element, {1, 0}, inWorld); }
Vec2 UpperRightCorner(Element element, bool inWorld) { return Point(element, {1, 1}, inWorld); }
Vec2 UpperLeftCorner(Element element, bool inWorld) { return Point(element, {0, 1}, inWorld); }
Vec2 Center(Element element, bool inWorld) { return Point(element, Vec2(0.5f), inWorld); }

Vec2 GetPositionOnRect(Element element, Vec2 anchorPos, bool inWorld) {
  return LowerLeftCorner(element, inWorld) + anchorPos * element->Size();
}

void PositionRelativeToParent(Element element, Vec2 anchorPos) {
  const Element parent = element->Parent().As<RectTransform>();
  if (!parent) Fail("{} needs to have a parent to be positioned relative to it.", element->Name());
  // At width 100, pivot 0.5 and anchorPos 1 this is 50, so the pivot lands 50 left of the parent's
  // right edge and the right edges meet.
  const Vec2 fromPivot = element->Size() * (anchorPos - element->Pivot());
  element->SetPosition(Vec3(GetPositionOnRect(parent, anchorPos, true) - fromPivot, 0));
}

void ApplyAnchorPreset(Element element, TextAnchor preset, bool alsoSetPivot, bool alsoSetPosition) {
  const Vec2 point = ToViewportCoords(preset);
  AnchorToPoint(element, point);
  if (alsoSetPivot) SetPivot(element, point);
  if (alsoSetPosition) PositionRelativeToParent(element, point);
}

void ApplyAnchorPresetRecursively(Element element, TextAnchor preset, bool alsoSetPivot, bool alsoSetPosition) {
  // The parent goes first, so that children are placed against its final rectangle.
  ApplyAnchorPreset(element, preset, alsoSetPivot, alsoSetPosition);
  for (const Ref<Transform> child : element->Children()) {
    ApplyAnchorPresetRecursively(child.As<RectTransform>(), preset, alsoSetPivot, alsoSetPosition);
  }
}

}  // namespace quorva::core::RectTransformPresetApplyUtils
