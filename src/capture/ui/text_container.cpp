/*
 * Keeps a sticker's text and its controls for closing, resizing and dragging. `SetText` hides the
 * text, breaks and stores it, and schedules its showing after a short delay; box sizes come from
 * `dragScale`. With `holdPosition` set, the box ignores those sizes and the drag parts are left
 * alone.
 */
#include "capture/ui/text_container.h"

#include "capture/ui/edit_text_manager.h"
#include "capture/ui/touch_drag_position.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/show.h"

namespace quorva::capture {
namespace {

constexpr std::size_t kLineLength = 10;  // Characters, not bytes.

}  // namespace

std::string BreakStickerText(const std::string& text) {
  std::u32string points = DecodeUtf8(text);
  // Length is measured without outer spaces, but the break falls after the tenth character of the
  // untrimmed text, and there is only one: 11 characters become 10 and 1, 25 become 10 and 15.
  if (DecodeUtf8(Trim(text)).size() > kLineLength) points.insert(kLineLength, 1, U'\n');
  return EncodeUtf8(points);
}

void TextContainer::Start() {
  if (ContainerText && !ContainerTextTransform)
    ContainerTextTransform = ContainerText->GetTransform().As<RectTransform>();
  if (closeBtn) {
    if (const Ref<Button> button = closeBtn->GetComponent<Button>()) {
      button->onClick.Clear();
      button->onClick.Connect(this, &TextContainer::Close);
    }
  }
}

void TextContainer::OnEnable() {
  if (dragScale && !holdPosition) dragScale->OnDragSizeDelta.Connect(this, &TextContainer::OnDragSizeDelta);
}

void TextContainer::OnDisable() {
  if (dragScale) dragScale->OnDragSizeDelta.DisconnectAll(this);
}

std::string TextContainer::GetText() const { return ContainerText ? ContainerText->text : std::string(); }

void TextContainer::SetText(const std::string& text) {
  if (!ContainerText) return;
  ContainerText->Owner()->SetActive(false);
  // An empty text only hides the object; the old string stays, and `GetText` still returns it.
  if (text.empty()) return;
  ContainerText->SetText(BreakStickerText(text));
  CallAfter(0.1f, {this, &TextContainer::ShowText});
}

void TextContainer::SetTextBound() {
  if (!ContainerText) return;
  if (!holdPosition && dragScale && dragScale->Target() && ContainerTextTransform) {
    // Sized before it is activated, so that the text does not appear in its old box.
    ContainerTextTransform->SetSizeDelta(dragScale->Target()->SizeDelta());
  }
  ContainerText->Owner()->SetActive(true);
}

Vec2 TextContainer::GetTextBoxBound() const {
  const Vec2 bound = ContainerText && !ContainerText->text.empty() ? ContainerText->TextSize() : Vec2(0);
  LogInfo("boundX[{}] / boundY[{}]", bound.x, bound.y);
  return bound;
}

void TextContainer::OnDragSizeDelta(Vec2 size) {
  if (!holdPosition && ContainerTextTransform) ContainerTextTransform->SetSizeDelta(size);
}

void TextContainer::ButtonUIControl(bool show) {
  SetShown(closeBtn, show);
  if (!holdPosition) {
    SetShown(dragScale, show);
    if (const Ref<TouchDragPosition> drag = GetComponent<TouchDragPosition>()) drag->isDraggable = show;
  }
  SetShown(buttonParent, show);
}

void TextContainer::Close() {
  // The sticker does not destroy itself; the manager hands the button back to the selection.
  if (editTextManager) editTextManager->EditTextCancel({});
}

}  // namespace quorva::capture
