#pragma once

#include <string>

#include "platform/scene/event.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"

namespace quorva {

/// One line of text, typed at its end. A click starts the editing; Return, Escape or a press elsewhere ends it.
class InputField final : public Control, public ClickHandler {
 public:
  const std::string& GetText() const { return text_; }
  /// Cut to the limit; emits `onValueChanged` on a change.
  void SetText(std::string text);

  bool IsEditing() const { return editing_; }
  void BeginEditing() { editing_ = true; }
  void EndEditing();

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;  ///< Seen while it is empty and not being edited.
  int characterLimit = 0;    ///< 0: none.
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

 private:
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  void OnPointerClick(const PointerEvent&) override;

  bool IsPressedElsewhere() const;

  std::string text_;
  bool editing_ = false;

  QUORVA_DESCRIBE(InputField, Control,
                  Fields(text_, textComponent, placeholder, characterLimit, onValueChanged, onEndEdit),
                  Methods(SetText, BeginEditing, EndEditing));
};

}  // namespace quorva
