/*
 * Lets a drag turn or resize a target rectangle. For turning, a press fixes the centre and first
 * angle, drags add up the change, and Update writes the sum to the target. For resizing, Awake
 * sets the limits, a press stores the starting size and pointer, and a drag works out the new size
 * from those.
 */
#include "shell/widgets/touch_widgets.h"

#include "platform/base/screen.h"
#include "platform/ui/event_trigger.h"

namespace quorva::shell {

void TouchDragRotation::Start() {
  const Ref<EventTrigger> trigger = GetOrAddComponent<EventTrigger>();
  trigger->onPointerDown.Connect(this, &TouchDragRotation::PressEvent);
  trigger->onDrag.Connect(this, &TouchDragRotation::DragEvent);
}

void TouchDragRotation::PressEvent(const PointerEvent& eventData) {
  isTouched = true;
  centerPoint = RectTransform::WorldToScreenPoint(TargetRectTransform->Position(), eventData.pressEventCamera);
  prevCalcAngle = AngleFromUp(eventData.position);
}

void TouchDragRotation::DragEvent(const PointerEvent& eventData) {
  constexpr float kDeadRadius = 20;
  const float angle = AngleFromUp(eventData.position);
  // The stored angle moves on inside the dead radius too, so leaving it adds no jump.
  const float change = angle - std::exchange(prevCalcAngle, angle);
  // Measured from straight up, the angle grows clockwise on the right and shrinks on the left,
  // hence the sign: 100 to 110 on the right and 110 to 100 on the left both add 10.
  if (Distance(eventData.position, centerPoint) > kDeadRadius)
    calcAngle += eventData.position.x > centerPoint.x ? change : -change;
}

void TouchDragRotation::Update() {
  if (isTouched) TargetRectTransform->SetLocalEulerAngles({0, 0, -calcAngle});
}

void TouchDragScale::Awake() {
  // Must come before the limits, which are shares of the resulting size: 200 gives 100 to 400 at
  // the default ratios.
  if (isUseAspectRatioFilter) SizeFromScreen();
  minSize = TargetRectTransform->SizeDelta() * minSizeRatio;
  maxSize = TargetRectTransform->SizeDelta() * maxSizeRatio;
}

void TouchDragScale::SizeFromScreen() {
  const Ref<AspectRatioFitter> fitter = TargetRectTransform->GetOrAddComponent<AspectRatioFitter>();
  fitter->aspectMode = AspectMode;
  fitter->aspectRatio = AspectRatio;
  std::int64_t side = 0;
  if (AspectMode == quorva::AspectMode::HeightControlsWidth) side = Screen::Height();
  if (AspectMode == quorva::AspectMode::WidthControlsHeight) side = Screen::Width();
  TargetRectTransform->SetSizeDelta(Vec2(static_cast<float>(side * sizePercentage / 100)));
}

Vec2 TouchDragScale::LocalPointer(const PointerEvent& event) const {
  return TargetRectTransform->ScreenToLocalPoint(event.position, event.pressEventCamera).value_or(Vec2());
}

void TouchDragScale::OnPointerDown(const PointerEvent& event) {
  originalSizeDelta = TargetRectTransform->SizeDelta();
  originalLocalPointerPosition = LocalPointer(event);
}

void TouchDragScale::OnDrag(const PointerEvent& event) {
  if (!TargetRectTransform) return;
  // Local y points up, so the -1 makes a downward drag add height.
  const Vec2 size = originalSizeDelta + (LocalPointer(event) - originalLocalPointerPosition) * Vec2(1, -1);
  TargetRectTransform->SetSizeDelta({Clamp(size.x, minSize.x, maxSize.x), Clamp(size.y, minSize.y, maxSize.y)});
  OnDragSizeDelta.Emit(TargetRectTransform->SizeDelta());
}

}  // namespace quorva::shell
