/*
 * Works out a tint each `LateUpdate` and sends it through `SetTint`, which calls `ShowState` only
 * when the colour differs from the last.
 */
#include "platform/ui/control.h"

#include "platform/ui/canvas_group.h"

namespace quorva {

bool Control::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  for (const Ref<CanvasGroup> group : GetComponentsInParent<CanvasGroup>()) {
    if (group->Enabled() && !group->interactable) return false;
  }
  return true;
}

void Control::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Control::OnDisable() {
  // `Send` skips disabled components, so the pointer up that would clear this might not arrive.
  pressed_ = false;
  SetTint(Color::White());
}

void Control::LateUpdate() {
  SetTint(!interactable ? disabledColor : pressed_ && IsInteractable() ? pressedColor : Color::White());
}

void Control::SetTint(Color tint) {
  if (std::exchange(tint_, tint) != tint) ShowState(tint);
}

void Control::ShowState(Color tint) {
  if (targetGraphic) targetGraphic->tint = tint;
}

}  // namespace quorva
