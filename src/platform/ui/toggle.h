#pragma once

#include "platform/scene/event.h"
#include "platform/ui/control.h"

namespace quorva {

/// Of the active toggles that name one group, at most one is on.
class ToggleGroup final : public UiBehaviour {
 public:
  bool allowSwitchOff = false;  ///< Whether a click may switch off the one that is on.

  QUORVA_DESCRIBE(ToggleGroup, UiBehaviour, Fields(allowSwitchOff));
};

/// A control that each click switches on or off.
class Toggle final : public Control, public ClickHandler {
 public:
  bool IsOn() const { return isOn_; }
  /// On a change: switches the rest of its group off, then emits `onValueChanged`.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  Ref<Graphic> graphic;  ///< Seen only while it is on.
  Ref<ToggleGroup> group;
  Event<bool> onValueChanged;

 private:
  void LateUpdate() override;
  void OnPointerClick(const PointerEvent&) override;

  bool isOn_ = false;

  QUORVA_DESCRIBE(Toggle, Control, Fields(isOn_, graphic, group, onValueChanged), Methods(SetIsOn));
};

}  // namespace quorva
