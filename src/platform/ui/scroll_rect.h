#pragma once

#include "platform/scene/event.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_behaviour.h"

namespace quorva {

/// What happens at the content's ends: nothing, it gives and springs back, or it stops.
QUORVA_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

/// Moves `content` within a viewport by drags and the wheel. A `RectMask` on the viewport hides the rest, and a
/// graphic there (a clear one will do) lets drags start between the items.
class ScrollRect final : public UiBehaviour, public PressHandler, public DragHandler, public WheelHandler {
 public:
  /// `viewport`, or its own rectangle.
  Ref<RectTransform> Viewport() const { return viewport ? viewport : GetRectTransform(); }

  /// (0, 0) shows the content's bottom left, (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Axis axis, float fraction);
  void StopMovement() { velocity = {}; }

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Elastic;
  float elasticity = 0.1f;  ///< About the seconds that springing back takes.
  bool inertia = true;
  float decelerationRate = 0.135f;  ///< The part of the speed that is left after a second.
  float scrollSensitivity = 80;     ///< Units for each notch of the wheel.
  Vec2 velocity;                    ///< Of the content, in units per second.
  Event<Vec2> onValueChanged;       ///< With the normalized position, in each frame in which the content moved.

 private:
  /// The places that the content's anchored position can take without showing a gap.
  struct Range {
    Vec2 min;
    Vec2 max;
  };

  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerDown(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  Range Travel() const;
  Vec2 Overshoot(Vec2 position) const;
  void MoveTo(Vec2 position);
  void Coast(float seconds);

  std::optional<int> draggingPointer_;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 lastPosition_;

  QUORVA_DESCRIBE(ScrollRect, UiBehaviour,
                  Fields(content, viewport, horizontal, vertical, movementType, elasticity, inertia, decelerationRate,
                         scrollSensitivity, onValueChanged));
};

}  // namespace quorva
