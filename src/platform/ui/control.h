#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace quorva {

/// What buttons, toggles, sliders and input fields share: they can be switched off, and show their state by a tint.
class Control : public UiBehaviour, public PressHandler {
 public:
  /// Enabled, `interactable`, and under no group that is not.
  bool IsInteractable() const;
  void SetInteractable(bool value) { interactable = value; }

  bool interactable = true;
  Ref<Graphic> targetGraphic;  ///< What is tinted; unless set, the graphic beside it.
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }

  /// Runs when the state changes, with the new state's tint. Unless overridden, it tints `targetGraphic`.
  virtual void ShowState(Color tint);

 private:
  void SetTint(Color tint);

  bool pressed_ = false;
  Color tint_ = Color::White();

  QUORVA_DESCRIBE(Control, UiBehaviour, Fields(interactable, targetGraphic, pressedColor, disabledColor),
                  Methods(SetInteractable));
};

}  // namespace quorva
