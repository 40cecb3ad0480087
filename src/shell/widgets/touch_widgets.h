#pragma once

#include "platform/base/signal.h"
#include "platform/ui/fitters.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"

/// Widgets moved by touch. They add at most an event trigger or a fitter, on their own object or their target, and
/// refer to targets authored beside them.
namespace quorva::shell {

/// A dial: dragging around the target's centre turns it.
class TouchDragRotation final : public Behaviour {
 public:
  void PressEvent(const PointerEvent& eventData);
  void DragEvent(const PointerEvent& eventData);
  void ReleaseEvent() { isTouched = false; }

  /// All the turning so far, in degrees clockwise; and the same over `maximumRotateAngle`, without a limit.
  float GetAngle() const { return calcAngle; }
  float GetClampedValue() const { return calcAngle / maximumRotateAngle; }

 private:
  void Start() override;
  void Update() override;
  float AngleFromUp(Vec2 pointer) const { return Angle(Vec2(0, 1), pointer - centerPoint); }

  Ref<RectTransform> TargetRectTransform;
  float maximumRotateAngle = 360;
  Vec2 centerPoint;
  float calcAngle = 0;
  float prevCalcAngle = 0;
  bool isTouched = false;

  QUORVA_DESCRIBE(TouchDragRotation, Behaviour, Fields(TargetRectTransform, maximumRotateAngle), Methods(ReleaseEvent));
};

/// A handle: dragging it right widens the target, and dragging it down makes it taller.
class TouchDragScale final : public Behaviour, public PressHandler, public DragHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Signal<Vec2> OnDragSizeDelta;
  /// The rectangle that it resizes.
  Ref<RectTransform> Target() const { return TargetRectTransform; }

 private:
  void Awake() override;
  void SizeFromScreen();
  Vec2 LocalPointer(const PointerEvent& event) const;

  Ref<RectTransform> TargetRectTransform;
  float minSizeRatio = 0.5f;  ///< Of the size at the start.
  float maxSizeRatio = 2;
  bool isUseAspectRatioFilter = false;  ///< Starts at `sizePercentage` of the screen's side that `AspectMode` names.
  quorva::AspectMode AspectMode = quorva::AspectMode::None;
  float AspectRatio = 1;
  int sizePercentage = 10;

  Vec2 minSize;
  Vec2 maxSize;
  Vec2 originalLocalPointerPosition;
  Vec2 originalSizeDelta;

  QUORVA_DESCRIBE(TouchDragScale, Behaviour,
                  Fields(TargetRectTransform, minSizeRatio, maxSizeRatio, isUseAspectRatioFilter, AspectMode,
                         AspectRatio, sizePercentage));
};

/// Tells a tap from the click that ends a drag.
class TouchEditBoxOpen final : public Behaviour, public ClickHandler, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent&) override { isBeginDrag = true; }
  void OnEndDrag(const PointerEvent&) override { isBeginDrag = false; }
  void OnPointerClick(const PointerEvent&) override {
    if (!isBeginDrag) OnEditBoxClick.Emit();
  }

  Signal<> OnEditBoxClick;

 private:
  bool isBeginDrag = false;

  QUORVA_DESCRIBE(TouchEditBoxOpen, Behaviour);
};

}  // namespace quorva::shell
