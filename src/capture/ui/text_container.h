#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "shell/widgets/touch_widgets.h"

namespace quorva::capture {

class EditTextManager;

/// A text sticker: a label with its text, a close button and a resize handle. The buttons are hidden while a photo
/// or video is taken, so that only the text is captured.
/// It sits on the sticker copy that `EditTextManager` makes, and goes with it; its parts are the sticker's own.
class TextContainer final : public Behaviour {
 public:
  std::string GetText() const;
  /// Shows the text; one longer than ten characters (white space at the ends aside) breaks once, after its tenth
  /// character. An empty text hides the text element.
  void SetText(const std::string& text);
  void SetTextBound();
  /// The text's width and height, zero when it is empty.
  Vec2 GetTextBoxBound() const;
  void ButtonUIControl(bool show);
  /// Removes the sticker and hands its button back, as a cancelled edit does.
  void Close();
  void OnDragSizeDelta(Vec2 size);

  Ref<EditTextManager> editTextManager;
  Ref<Text> ContainerText;
  bool holdPosition = false;  ///< A fixed sticker: no dragging or resizing.
  float yPos = 0;             ///< Its height when fixed.
  Ref<shell::TouchDragScale> dragScale;
  Ref<SceneObject> closeBtn;
  Ref<SceneObject> buttonParent;  ///< May be none.
  Ref<RectTransform> ContainerTextTransform;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowText() { SetTextBound(); }

  Ref<RawImage> TextBackgroundImage;  ///< Authored; read by nothing.

  QUORVA_DESCRIBE(TextContainer, Behaviour,
                  Fields(editTextManager, ContainerText, TextBackgroundImage, holdPosition, yPos, dragScale, closeBtn,
                         buttonParent, ContainerTextTransform),
                  Methods(Close, SetTextBound));
};

/// The one line break of a text sticker: after the tenth code point of the text as received, when the text without
/// white space at its ends is longer than ten.
std::string BreakStickerText(const std::string& text);

}  // namespace quorva::capture
