/*
 * Keeps a rectangle and its local position in step with the anchors, pivot, anchored position and
 * size delta. The setters go through `Change` to `Resolve`, which computes both from the parent's
 * rectangle and passes a changed rectangle on to the children. A position set on the transform
 * itself comes the other way, through `OnLocalPositionSet`. Screen points are tested by meeting
 * the rectangle's plane with a ray.
 */
#include "platform/ui/rect_transform.h"

#include <limits>

#include "platform/base/log.h"
#include "platform/render/camera.h"

namespace quorva {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  SetAnchorMin(min);
  SetAnchorMax(max);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The size goes first because the next line reads it. Offsets of (10, 10) and (50, 30) with a
  // centred pivot give a size delta of (40, 20) and a position of (30, 20).
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

// Undoes the sum in `Resolve`: a width of 150 between anchors 0 and 1 of a parent 200 wide needs a
// delta of -50.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (anchorMax_ - anchorMin_)); }

void RectTransform::SetSize(Axis axis, float size) {
  Vec2 delta = sizeDelta_;
  delta[axis] = size - ParentRect().Size()[axis] * (anchorMax_ - anchorMin_)[axis];
  SetSizeDelta(delta);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Vec2 min = rect_.Min();
  const Vec2 max = rect_.Max();
  return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
          TransformPoint({max.x, min.y, 0})};
}

std::optional<Vec2> RectTransform::ScreenToLocalPoint(Vec2 screen, Ref<Camera> camera) const {
  const Vec3 scale = LossyScale();
  // A flattened axis cannot be inverted, so no local point exists.
  if (scale.x == 0 || scale.y == 0) return std::nullopt;
  // On an overlay canvas screen pixels serve as world units, and the ray runs straight along the
  // depth axis.
  const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray({screen, 0}, kForward);
  const float slope = Dot(Forward(), ray.direction);
  if (std::abs(slope) < 1e-6f) return std::nullopt;
  const float distance = Dot(Forward(), Position() - ray.origin) / slope;
  // Behind a camera nothing is hit. An overlay ray starts at depth 0, and its rectangles may lie
  // on either side of that.
  if (camera && distance < 0) return std::nullopt;
  return Vec2(InverseTransformPoint(ray.PointAt(distance)));
}

bool RectTransform::ContainsScreenPoint(Vec2 screen, Ref<Camera> camera) const {
  const std::optional<Vec2> local = ScreenToLocalPoint(screen, camera);
  return local && rect_.Contains(*local);
}

Vec2 RectTransform::WorldToScreenPoint(Vec3 world, Ref<Camera> camera) {
  return camera ? camera->WorldToScreenPoint(world) : world;
}

std::array<Vec2, 2> RectTransform::ScreenExtent(Ref<Camera> camera) const {
  Vec2 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
  for (const Vec3& corner : WorldCorners()) {
    const Vec2 screen = WorldToScreenPoint(corner, camera);
    low = glm::min(low, screen);
    high = glm::max(high, screen);
  }
  return {low, high};
}

void RectTransform::OnLocalPositionSet() { anchoredPosition_ = Vec2(LocalPosition()) - AnchorPoint(); }

void RectTransform::OnParentChanged(Keep keep) {
  if (!std::exchange(placed_, true)) {
    // Before the first placement the local position is taken as the anchored one.
    anchoredPosition_ = LocalPosition();
  } else if (keep == Keep::WorldPose) {
    // `Size()` still gives the old rectangle here, as `Resolve` has not run yet; the new delta
    // preserves that size under the new parent.
    sizeDelta_ = Size() - ParentRect().Size() * (anchorMax_ - anchorMin_);
    OnLocalPositionSet();
  }
  Resolve();
}

void RectTransform::AfterLoad() {
  Transform::AfterLoad();
  // Otherwise the next change of parent would count as the first and overwrite the loaded anchored
  // position.
  placed_ = true;
  Resolve();
}

Rect RectTransform::ParentRect() const {
  const Ref<RectTransform> parent = Parent().As<RectTransform>();
  return parent ? parent->rect_ : Rect();
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Change(Vec2& field, Vec2 value) {
  if (!IsFinite(value)) return LogError("A measure given to the rectangle of \"{}\" is not finite", Name());
  if (std::exchange(field, value) != value) Resolve();
}

void RectTransform::Resolve() {
  StoreLocalPosition({AnchorPoint() + anchoredPosition_, LocalPosition().z});
  const Vec2 size = ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
  // Children depend on this rectangle alone, so a mere move ends here.
  if (std::exchange(rect_, rect) == rect) return;
  for (int i = 0; i < ChildCount(); ++i) {
    if (const Ref<RectTransform> child = Child(i).As<RectTransform>()) child->Resolve();
  }
}

}  // namespace quorva
