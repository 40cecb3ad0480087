/*
 * Feeds scripted fingers and keys to the input and runs the current scene on them. The touch
 * gestures are built from `Hold`, which replaces the whole set of fingers and runs one frame;
 * `Lift` is a `Hold` of none.
 */
#include "tests/support/touch/touch.h"

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace quorva::test {

Vec2 ScreenPointOf(Ref<SceneThing> element) {
  const Ref<Canvas> canvas = element->GetComponentInParent<Canvas>();
  canvas->ForceUpdate();
  const Ref<RectTransform> rect = element->GetComponent<RectTransform>();
  return RectTransform::WorldToScreenPoint(rect->TransformPoint({rect->LocalRect().Center(), 0}),
                                           canvas->EventCamera());
}

void Hold(std::vector<Finger> fingers) {
  InputFeed::SetFingers(std::move(fingers));
  Scene::Current().RunFrame();
}

void Lift() { Hold({}); }

void Tap(Vec2 point) {
  Hold({{0, point}});
  Lift();
}

void Tap(Ref<SceneThing> element) { Tap(ScreenPointOf(element)); }

void DragAndHold(Vec2 from, Vec2 to, int frames) {
  // Frame 0 presses at `from` and the last one is at `to`: with `frames` 10, 11 run, a tenth of
  // the way apart.
  for (int frame = 0; frame <= frames; ++frame) Hold({{0, Lerp(from, to, InverseLerp(0, frames, frame))}});
}

void Drag(Vec2 from, Vec2 to, int frames) {
  DragAndHold(from, to, frames);
  Lift();
}

void PinchAndTwist(Vec2 center, Vec2 arm, float scale, float degrees, int frames) {
  for (int frame = 0; frame <= frames; ++frame) {
    const float t = InverseLerp(0, frames, frame);
    // Turn and scale grow together: an arm of (100, 0) with scale 2 and 90 degrees is 150 long at
    // 45 degrees halfway, and ends at (0, 200).
    const Vec2 now = Vec2(AngleAxis(degrees * t, kForward) * Vec3(arm, 0)) * Lerp(1, scale, t);
    Hold({{0, center + now}, {1, center - now}});
  }
  Lift();
}

void Press(Key key) {
  InputFeed::PressKey(key);
  Scene::Current().RunFrame();
}

}  // namespace quorva::test
