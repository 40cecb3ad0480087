#pragma once

#include <string>

#include "capture/ui/sticker_selection.h"
#include "capture/ui/text_container.h"
#include "core/behaviour/quorva_ar_behavior.h"

namespace quorva::capture {

/// The text sticker: asks the host to open its text input, and shows what comes back on one sticker over the view,
/// made from the template of the sticker button that opened the editor. There is at most one at a time.
/// The sticker is a copy under `TextContainerParent`, destroyed when the editor opens afresh, at a removal, or with
/// the manager.
/// The button data that it came from is shared with the sticker content.
class EditTextManager final : public core::QuorvaARBehavior {
 public:
  /// Remembers the button and node, takes the button's sticker as template, and opens the editor afresh.
  void ActiveEditTextButton(Shared<FaceTrackingButtonData> targetObj, const std::string& nodeId);
  /// Takes the object as template and opens the editor afresh.
  void ActiveEditTextButtonFunc(Ref<SceneObject> targetObj);
  /// Applies a text from the host (args[0]) or, without one, the last text again.
  void EditTextDone(Arguments args);
  /// Hands a button that opened the editor back to the sticker selection, which turns it off.
  void EditTextCancel(Arguments args);
  void OnCategoryChange(bool cheerTextCategorySelected, bool editBtnOn);
  void StickerRemove();
  void DeleteAllDic(StickerType stickerType);
  void StickerSelectOff(Shared<FaceTrackingButtonData> item);
  void EnableButtonUI();
  void DisableButtonUI(Arguments);
  /// A toggle: whether the key is the remembered one, then the remembered key becomes none if so, else the key.
  bool IsStickerSelected(StickerType stickerType, const std::string& key, const Action& SelectOffFunc);
  void OnEditText(const std::string& text) { currentText = text; }
  void OnEditTextEnd(const std::string& text) { currentText = text; }
  void OnInTextMaxLine() { EditTextDone({}); }
  /// Asks the host to open its text input on the sticker's text, or on none.
  void ActiveEditTextContainer();

  Ref<TextContainer> Sticker() const { return InstTextContainer; }

  Ref<SceneObject> faceTrackingManager;  ///< The sticker content's manager, with its `StickerSelection`.
  Ref<RectTransform> TextContainerParent;

 private:
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void OnDestroy() override;
  void OpenAfresh();
  void UIElementShow(Arguments) { EnableButtonUI(); }

  bool isInitialize = false;  ///< Read by nothing.
  bool isEditTextDone = false;
  std::string currentText;
  std::string currentNodeId;
  std::string editButtonText;  ///< Read by nothing.
  Ref<TextContainer> InstTextContainer;
  Ref<SceneObject> targetStickerObject;
  bool isSelected = false;
  std::string selectedKey;
  bool hasSelectedKey = false;
  Shared<FaceTrackingButtonData> selectFaceTrackingButtonData;

  QUORVA_DESCRIBE(EditTextManager, QuorvaARBehavior,
                  Fields(faceTrackingManager, TextContainerParent, isInitialize, editButtonText),
                  Methods(ActiveEditTextButtonFunc, StickerRemove, EnableButtonUI, OnInTextMaxLine, OnEditText,
                          OnEditTextEnd, ActiveEditTextContainer));
};

}  // namespace quorva::capture
