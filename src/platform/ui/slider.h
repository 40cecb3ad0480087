#pragma once

#include "platform/scene/event.h"
#include "platform/ui/control.h"

namespace quorva {

QUORVA_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// A number that is set by pressing or dragging. It drives the anchors of its fill and its handle, each within its
/// own parent, along its direction.
class Slider final : public Control, public DragHandler {
 public:
  float GetValue() const { return value_; }
  /// Clamped; emits `onValueChanged` on a change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value_); }
  void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

 private:
  void LateUpdate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Axis TravelAxis() const;
  bool IsReversed() const;

  float value_ = 0;

  QUORVA_DESCRIBE(Slider, Control,
                  Fields(value_, minValue, maxValue, wholeNumbers, direction, fillRect, handleRect, onValueChanged),
                  Methods(SetValue));
};

}  // namespace quorva
