#pragma once

#include "platform/scene/event.h"
#include "platform/ui/control.h"

namespace quorva {

///     {"$type": "Button", "onClick": [{"target": "Menu", "method": "SetActive", "argument": false}]}
class Button : public Control, public ClickHandler {
 public:
  Event<> onClick;

 private:
  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) onClick.Emit();
  }

  QUORVA_DESCRIBE(Button, Control, Fields(onClick));
};

}  // namespace quorva
