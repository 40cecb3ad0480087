/*
 * Passes a button's state colour on: directly to the graphics under its parent, and by a fade to
 * the images listed in `includes`.
 */
#include "capture/ui/multi_image_button.h"

#include "platform/tween/shortcuts.h"

namespace quorva::capture {

Ref<RawImage> MultiImageButtonInclude::RawImage() {
  if (!rawImg) rawImg = GetComponent<quorva::RawImage>();
  return rawImg;
}

void MultiImageButton::ShowState(Color tint) {
  const Ref<Transform> parent = GetTransform()->Parent();
  for (const Ref<Graphic> graphic : (parent ? parent : GetTransform())->GetComponentsInChildren<Graphic>()) {
    if (!graphic->GetComponent<MultiImageButtonException>()) graphic->tint = tint;
  }
  for (const Ref<MultiImageButtonInclude> include : includes) {
    // An inactive or disabled button takes its colour without a fade.
    if (include) TweenColor(include->RawImage(), tint, IsActiveAndEnabled() ? fadeDuration : 0);
  }
}

}  // namespace quorva::capture
