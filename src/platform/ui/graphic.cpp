/*
 * Looks the canvas up on each call; nothing is kept here.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/canvas.h"

namespace quorva {

Ref<Canvas> Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(); }

}  // namespace quorva
