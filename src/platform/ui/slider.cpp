/*
 * Turns a press or drag into a value and, in each late update, the value into anchors for the fill
 * and the handle. Pointer input goes through `SetValue`, so it clamps and notifies as a call from
 * code does. The fill and the handle follow `value_`, not the pointer.
 */
#include "platform/ui/slider.h"

namespace quorva {
namespace {

void Span(RectTransform& rect, Axis axis, float from, float to) {
  Vec2 min = rect.AnchorMin();
  Vec2 max = rect.AnchorMax();
  min[axis] = from;
  max[axis] = to;
  rect.SetAnchors(min, max);
}

}  // namespace

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged.Emit(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  // NaN keeps the old value; stored, it would differ from itself and make `SetValue` emit each
  // time.
  if (!std::isnan(value)) value_ = Clamp(wholeNumbers ? Round(value) : value, minValue, maxValue);
}

Axis Slider::TravelAxis() const { return direction < SliderDirection::BottomToTop ? kHorizontal : kVertical; }

bool Slider::IsReversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::LateUpdate() {
  Control::LateUpdate();
  const float place = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
  // Right to left at 0.3, `place` is 0.7 and the fill spans 0.7 to 1.
  if (fillRect) Span(*fillRect, TravelAxis(), IsReversed() ? place : 0, IsReversed() ? 1 : place);
  if (handleRect) Span(*handleRect, TravelAxis(), place, place);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const Ref<RectTransform> part = handleRect ? handleRect : fillRect;
  // Anchors are fractions of the parent, so the pointer is measured there too.
  const Ref<RectTransform> track = part ? part->Parent().As<RectTransform>() : GetRectTransform();
  const std::optional<Vec2> point = track->ScreenToLocalPoint(event.position, event.pressEventCamera);
  if (!point) return;
  const Axis axis = TravelAxis();
  const float place = InverseLerp(track->LocalRect().Min()[axis], track->LocalRect().Max()[axis], (*point)[axis]);
  SetNormalizedValue(IsReversed() ? 1 - place : place);
}

}  // namespace quorva
