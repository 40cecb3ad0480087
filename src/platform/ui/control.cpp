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
  pressed_ = false;
  if (targetGraphic) targetGraphic->tint = Color::White();
}

void Control::LateUpdate() {
  if (!targetGraphic) return;
  targetGraphic->tint = !interactable ? disabledColor : pressed_ && IsInteractable() ? pressedColor : Color::White();
}

}  // namespace quorva
