/*
 * Edits `text_` in `Update` while `editing_` is set, and shows it in `LateUpdate`, with a bar at
 * the end during editing. Both typing and outside callers go through `SetText`, which applies the
 * limit and reports changes.
 */
#include "platform/ui/input_field.h"

#include "platform/base/text.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"

namespace quorva {

void InputField::SetText(std::string text) {
  // Cuts decoded characters, not bytes, so no UTF-8 sequence is split.
  if (characterLimit > 0) text = EncodeUtf8(DecodeUtf8(text).substr(0, characterLimit));
  if (std::exchange(text_, text) != text) onValueChanged.Emit(text);
}

void InputField::EndEditing() {
  // The flag falls before the event, so a handler that calls this again emits nothing more.
  if (std::exchange(editing_, false)) onEndEdit.Emit(text_);
}

void InputField::OnDisable() {
  Control::OnDisable();
  editing_ = false;
}

void InputField::Update() {
  if (!editing_) return;
  std::u32string characters = DecodeUtf8(text_ + Input::TypedText());
  if (Input::GetKeyDown(Key::Backspace) && !characters.empty()) characters.pop_back();
  SetText(EncodeUtf8(characters));
  // Comes after `SetText`, so `onEndEdit` carries this frame's typing.
  if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Escape) || IsPressedElsewhere()) EndEditing();
}

void InputField::LateUpdate() {
  Control::LateUpdate();
  if (textComponent) textComponent->text = editing_ ? text_ + "|" : text_;
  if (placeholder) placeholder->SetEnabled(text_.empty() && !editing_);
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) BeginEditing();
}

bool InputField::IsPressedElsewhere() const {
  return Input::GetMouseButtonDown() && !GetRectTransform()->ContainsScreenPoint(
                                            Input::MousePosition(), GetComponentInParent<Canvas>()->EventCamera());
}

}  // namespace quorva
