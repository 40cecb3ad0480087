#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/pointer.h"

namespace quorva::core {

/// Turns its element's press and release into two callbacks.
class ButtonEventController final : public Behaviour, public PressHandler {
 public:
  void SetButtonPressEvent(Action onDown, Action onUp) {
    onPointerDown = std::move(onDown);
    onPointerUp = std::move(onUp);
  }

  // On copies, since a callback may set others.
  void OnPointerDown(const PointerEvent&) override { Action{onPointerDown}(); }
  void OnPointerUp(const PointerEvent&) override { Action{onPointerUp}(); }

 private:
  Action onPointerDown;
  Action onPointerUp;

  QUORVA_DESCRIBE(ButtonEventController, Behaviour);
};

/// A pair of hold-to-repeat buttons: the first two event triggers under it are "up" and "down".
class ControlPressButton final : public Behaviour {
 public:
  void SetValueChangeAction(Action upAction, Action downAction) {
    upAct = std::move(upAction);
    downAct = std::move(downAction);
  }

  void OnPointerDown(bool up) { SetState(up, true); }
  void OnPointerUp(bool up) { SetState(up, false); }

 private:
  void Start() override;
  void Update() override;
  void SetState(bool up, bool pressed);

  Action upAct;
  Action downAct;
  bool isUp = false;
  bool isPressed = false;

  QUORVA_DESCRIBE(ControlPressButton, Behaviour, Methods(OnPointerDown, OnPointerUp));
};

/// Makes the size fitter beside it fit its width at once.
class ContentSizeFitterRefresh final : public Component {
 public:
  void Init();

  QUORVA_DESCRIBE(ContentSizeFitterRefresh, Component, Methods(Init));
};

}  // namespace quorva::core
