/*
 * Follows each finger from touch to lift and turns it into down, drag, up and click calls on scene
 * objects. `Dispatch` runs in the input phase and drives each press in `presses_`: `Begin`
 * raycasts and picks the targets, `Move` may start a drag, and `End` sends the last calls before
 * the press is erased. `TargetOf` finds the first listening handler on the object hit or its
 * parents, and `Send` calls the listening handlers on that one object.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_content.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"

namespace quorva {
namespace {

bool Takes(const PressHandler& handler) { return handler.TakesPresses(); }
bool Takes(const ClickHandler& handler) { return handler.TakesClicks(); }
bool Takes(const DragHandler& handler) { return handler.TakesDrags(); }
bool Takes(const WheelHandler&) { return true; }

template <class Handler>
bool IsListening(Ref<Handler> handler) {
  const Ref<Behaviour> behaviour = handler.template As<Behaviour>();
  return behaviour && behaviour->IsActiveAndEnabled() && Takes(*handler);
}

template <class Handler>
Ref<SceneObject> TargetOf(Ref<SceneObject> hit) {
  if (!hit) return nullptr;
  for (const Ref<Handler> handler : hit->GetComponentsInParent<Handler>()) {
    if (IsListening(handler)) return handler.template As<Behaviour>()->Owner();
  }
  return nullptr;
}

template <class Handler, class Parameter>
void Send(Ref<SceneObject> target, void (Handler::*method)(Parameter), const auto& argument) {
  if (!target) return;
  for (const Ref<Handler> handler : target->GetComponents<Handler>()) {
    // Checked again for each handler, because an earlier one may have disabled it, or it may have
    // stopped listening since the press began.
    if (IsListening(handler)) Guarded("A pointer handler", [&] { ((*handler).*method)(argument); });
  }
}

bool IsInFront(const UiHit& a, const UiHit& b) {
  const auto rank = [](const UiHit& hit) {
    // Hits without a camera come first, then the greater camera depth, the higher sorting order
    // and the shorter distance. The distance is negated for that: 2 beats 5, as -2 is greater than
    // -5.
    return std::tuple(!hit.camera, hit.camera ? hit.camera->depth : 0, hit.sortingOrder, -hit.distance);
  };
  return rank(a) > rank(b);
}

}  // namespace

EventSystem::EventSystem() {
  Input::Touches();  // Makes the input join the phase first.
  Scene::Current().On(Phase::Input).Connect(this, &EventSystem::Dispatch);
}

std::vector<UiHit> EventSystem::RaycastAll(Vec2 screen) const {
  std::vector<UiHit> hits;
  std::vector<Ref<Canvas>> canvases = UiSystem::Get().canvases.Snapshot();
  std::ranges::reverse(canvases);  // Among equals, the one enabled last is drawn last.
  for (const Ref<Canvas> canvas : canvases) {
    if (canvas->RootCanvas() != canvas) continue;
    canvas->ForceUpdate();
    canvas->Content().Raycast(screen, hits);
  }
  // The sort must be stable, or hits of equal rank would lose the canvas order set up above.
  std::ranges::stable_sort(hits, IsInFront);
  return hits;
}

bool EventSystem::IsFingerOverUi(int fingerId) const {
  const std::optional<Touch> touch = Input::FindTouch(fingerId);
  return touch && IsOverUi(touch->position);
}

Ref<SceneObject> EventSystem::ObjectAt(Vec2 screen) const {
  const std::vector<UiHit> hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front().graphic->Owner();
}

void EventSystem::Dispatch() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) Begin(touch);
    const auto press =
        std::ranges::find(presses_, touch.fingerId, [](const Press& one) { return one.event.pointerId; });
    // A finger that came down on no graphic has no press, so the rest of its touch is ignored,
    // even if it slides onto one.
    if (press == presses_.end()) continue;
    press->event.position = touch.position;
    press->event.delta = touch.deltaPosition;
    if (touch.phase == TouchPhase::Moved) Move(*press);
    if (touch.IsLifted()) {
      End(*press, touch.phase == TouchPhase::Canceled);
      presses_.erase(press);
    }
  }
  if (const float notches = Input::ScrollNotches(); notches != 0) {
    Send(TargetOf<WheelHandler>(ObjectAt(Input::MousePosition())), &WheelHandler::OnWheel, notches);
  }
}

void EventSystem::Begin(const Touch& touch) {
  const std::vector<UiHit> hits = RaycastAll(touch.position);
  if (hits.empty()) return;
  const Ref<SceneObject> hit = hits.front().graphic->Owner();
  const PointerEvent event{touch.fingerId, touch.position, {}, touch.position, hit, hits.front().camera};
  // The targets are fixed here for the whole press. Any may be null, which `Send` ignores.
  presses_.push_back({event, TargetOf<PressHandler>(hit), TargetOf<ClickHandler>(hit), TargetOf<DragHandler>(hit)});
  Send(presses_.back().pressTarget, &PressHandler::OnPointerDown, event);
}

void EventSystem::Move(Press& press) const {
  PointerEvent& event = press.event;
  if (!event.dragging) {
    // With a threshold of 10, a finger that has gone 6 across and 8 up is exactly 10 away and
    // starts the drag.
    if (!press.dragTarget || Distance(event.position, event.pressPosition) < dragThreshold) return;
    event.dragging = true;
    Send(press.dragTarget, &DragHandler::OnBeginDrag, event);
    // A drag taken by another object costs the click target its click; an object that takes both
    // keeps both.
    if (press.clickTarget != press.dragTarget) press.clickTarget = nullptr;
    // The press target gets its pointer up now, and the exchange leaves null behind so that `End`
    // does not send a second one.
    if (press.pressTarget != press.dragTarget)
      Send(std::exchange(press.pressTarget, nullptr), &PressHandler::OnPointerUp, event);
  }
  Send(press.dragTarget, &DragHandler::OnDrag, event);
}

void EventSystem::End(const Press& press, bool canceled) const {
  const PointerEvent& event = press.event;
  // Decided before the pointer up goes out, as its handlers may move or disable things. The finger
  // must still be over something that leads to the same click target.
  const bool clicked =
      !canceled && press.clickTarget && TargetOf<ClickHandler>(ObjectAt(event.position)) == press.clickTarget;
  Send(press.pressTarget, &PressHandler::OnPointerUp, event);
  if (clicked) Send(press.clickTarget, &ClickHandler::OnPointerClick, event);
  if (event.dragging) Send(press.dragTarget, &DragHandler::OnEndDrag, event);
}

}  // namespace quorva
