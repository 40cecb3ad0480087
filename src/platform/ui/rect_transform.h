#pragma once

#include <array>
#include <optional>

#include "platform/scene/transform.h"

namespace quorva {

class Camera;

/// Also the index of that component of a `Vec2`.
enum Axis { kHorizontal, kVertical };

/// A transform with a rectangle, placed relative to its parent's. Its local x and y follow from the anchored position,
/// and the other way round; every change reaches the children before the setter returns.
///
///     {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}  // fills its parent
class RectTransform final : public Transform {
 public:
  /// Fractions of the parent's rectangle, from its bottom left.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  /// The fraction of its own rectangle at which its origin lies.
  Vec2 Pivot() const { return pivot_; }
  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  /// How much larger it is than the space between its anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }

  /// Each of these keeps the other four values, so the rectangle may move.
  void SetAnchorMin(Vec2 anchor) { Change(anchorMin_, anchor); }
  void SetAnchorMax(Vec2 anchor) { Change(anchorMax_, anchor); }
  void SetPivot(Vec2 pivot) { Change(pivot_, pivot); }
  void SetAnchoredPosition(Vec2 position) { Change(anchoredPosition_, position); }
  void SetSizeDelta(Vec2 size) { Change(sizeDelta_, size); }
  void SetAnchors(Vec2 min, Vec2 max);

  /// From each anchor to its corner. Setting one leaves the opposite corner where it is.
  Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(Vec2 min, Vec2 max);

  /// In its own space.
  const Rect& LocalRect() const { return rect_; }
  Vec2 Size() const { return rect_.Size(); }
  /// Whatever the anchors are.
  void SetSize(Vec2 size);
  void SetSize(Axis axis, float size);

  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;

  /// Where a screen point meets its plane, in its own space. There is no camera for an overlay canvas.
  std::optional<Vec2> ScreenToLocalPoint(Vec2 screen, Ref<Camera> camera) const;
  bool ContainsScreenPoint(Vec2 screen, Ref<Camera> camera) const;
  static Vec2 WorldToScreenPoint(Vec3 world, Ref<Camera> camera);
  /// The lowest and the highest screen point of its four corners, in pixels from the bottom left, through its
  /// canvas's camera (none for an overlay canvas).
  std::array<Vec2, 2> ScreenExtent(Ref<Camera> camera) const;

 private:
  void OnLocalPositionSet() override;
  void OnParentChanged(Keep keep) override;
  void AfterLoad();

  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  void Change(Vec2& field, Vec2 value);
  void Resolve();

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100};
  Rect rect_;
  bool placed_ = false;

  QUORVA_DESCRIBE(RectTransform, Transform, Fields(anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_));
};

}  // namespace quorva
