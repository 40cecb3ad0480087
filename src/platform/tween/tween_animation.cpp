/*
 * Turns the authored fields into one Tween and plays it. Built returns the same tween while it
 * lives, and otherwise takes a new one from Make, which picks the kind by `property`, and adds
 * ease, delay and loops.
 */
#include "platform/tween/tween_animation.h"

#include "platform/tween/shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace quorva {

void TweenAnimation::Restart() {
  Rewind();
  Play();
}

void TweenAnimation::Start() {
  if (autoPlay) Play();
}

Tween TweenAnimation::Built() {
  // Changes to the authored values therefore show only once this tween has died and another is
  // built.
  if (tween_.IsAlive()) return tween_;
  tween_ = Make().SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).KeepAlive();
  return tween_.OnComplete({this, [this] { onComplete.Emit(); }});
}

Tween TweenAnimation::Make() const {
  const Ref<Transform> transform = GetTransform();
  switch (property) {
    case TweenProperty::LocalPosition:
      return TweenLocalPosition(transform, endValue, duration);
    // From 0 to 720 degrees, progress 0.5 stands at 360; a slerp would find both ends alike and
    // not turn.
    case TweenProperty::LocalRotation:
      // Angle by angle, so that it can make whole turns.
      return TweenValue(
          transform, [=] { return transform->LocalEulerAngles(); },
          [=](Vec3 angles) { transform->SetLocalEulerAngles(angles); }, endValue, duration);
    case TweenProperty::Scale:
      return TweenScale(transform, endValue, duration);
    case TweenProperty::AnchoredPosition:
      return TweenAnchoredPosition(GetComponent<RectTransform>(), Vec2(endValue), duration);
    case TweenProperty::SizeDelta:
      return TweenSizeDelta(GetComponent<RectTransform>(), Vec2(endValue), duration);
    case TweenProperty::Alpha:
      // A CanvasGroup takes precedence; the Graphic is faded only where there is none.
      if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) return TweenAlpha(group, endAlpha, duration);
      return TweenAlpha(GetComponent<Graphic>(), endAlpha, duration);
    case TweenProperty::Color:
      return TweenColor(GetComponent<Graphic>(), endColor, duration);
  }
  // Reached when `property` holds a number that matches no case.
  Fail("{} is no property to tween", static_cast<int>(property));
}

}  // namespace quorva
