/*
 * Repeats an action while a button is held: the pointer callbacks only record which button is
 * down, and Update calls the matching action once per frame until release. The fitter helper is a
 * single direct layout call.
 */
#include "core/ui/small_controls.h"

#include "platform/ui/event_trigger.h"
#include "platform/ui/fitters.h"

namespace quorva::core {

void ControlPressButton::Start() {
  const std::vector<Ref<EventTrigger>> triggers = GetComponentsInChildren<EventTrigger>();
  if (triggers.size() < 2) return;
  for (const bool up : {true, false}) {
    EventTrigger& trigger = *triggers[up ? 0 : 1];
    trigger.onPointerDown.Connect(this, [this, up](const PointerEvent&) { OnPointerDown(up); });
    trigger.onPointerUp.Connect(this, [this, up](const PointerEvent&) { OnPointerUp(up); });
  }
}

void ControlPressButton::Update() {
  // Runs a copy, so the action may itself call SetValueChangeAction.
  if (isPressed) Action{isUp ? upAct : downAct}();
}

void ControlPressButton::SetState(bool up, bool pressed) {
  isUp = up;
  isPressed = pressed;
}

void ContentSizeFitterRefresh::Init() { GetComponent<ContentSizeFitter>()->LayOut(kHorizontal); }

}  // namespace quorva::core
