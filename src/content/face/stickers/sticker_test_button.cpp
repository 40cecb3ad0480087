/*
 * Given a template, makes a labelled button for each arriving object tagged `ARMaskVOPTag`; a
 * click passes that object's name to the mask manager's ARMaskSelect.
 */
#include "content/face/stickers/sticker_test_button.h"

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace quorva::content::face {

void StickerTestButton::ContentMainVOPConvert(const std::string&, const std::string&,
                                              const AssetRef<core::IVOPDataProperty>& vop) {
  if (!vop || vop->VOPTag != ARMaskVOPTag || !buttonTemplate) return;
  const Ref<SceneObject> button = Instantiate(buttonTemplate, listContent);
  button->SetActive(true);
  button->SetName(vop->VOPName);
  if (const Ref<Text> label = button->GetComponentInChildren<Text>(Inactive::Include)) label->SetText(vop->VOPName);
  const Ref<Button> control = button->GetComponentInChildren<Button>(Inactive::Include);
  if (!control) return;
  // The click comes after this call has returned, so the handler keeps its own copy of the name.
  const std::string name = vop->VOPName;
  control->onClick.Connect(this, [this, name] {
    if (maskManager) maskManager->ARMaskSelect({}, name);
  });
}

}  // namespace quorva::content::face
