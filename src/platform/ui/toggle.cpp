/*
 * Switches a toggle, keeps its group exclusive and shows the state through the graphic's alpha.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/scene.h"

namespace quorva {

void Toggle::SetIsOn(bool on) {
  // The state is stored before anything is emitted, so a handler that sets the same value again
  // ends here.
  if (std::exchange(isOn_, on) == on) return;
  if (on && group) {
    for (const Ref<Toggle> other : Scene::Current().FindAll<Toggle>()) {
      if (other && other != this && other->group == group) other->SetIsOn(false);
    }
  }
  onValueChanged.Emit(on);
}

void Toggle::LateUpdate() {
  Control::LateUpdate();
  if (graphic) graphic->tint.a = isOn_ ? 1 : 0;
}

void Toggle::OnPointerClick(const PointerEvent&) {
  const bool held = isOn_ && group && !group->allowSwitchOff;
  if (IsInteractable() && !held) SetIsOn(!isOn_);
}

}  // namespace quorva
