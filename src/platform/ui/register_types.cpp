/*
 * Registers the interface components, after the drawing types they are used with, so that one call
 * covers both. A new component must join one of these lists before authored files can use it.
 */
#include "platform/ui/register_types.h"

#include "platform/reflect/type_builder.h"
#include "platform/render/register_types.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/fitters.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/world_text.h"

namespace quorva {

void RegisterUiTypes() {
  RegisterRenderTypes();
  Register<RectTransform, Canvas, CanvasScaler, CanvasGroup, RectMask, UiImage, RawImage, Text, WorldText>();
  // The row and the column are listed, but not `LineLayoutGroup`, whose protected constructor
  // keeps it a base.
  Register<LayoutElement, ContentSizeFitter, AspectRatioFitter, HorizontalLayoutGroup, VerticalLayoutGroup,
           GridLayoutGroup>();
  Register<Button, Toggle, ToggleGroup, Slider, InputField, ScrollRect, EventTrigger>();
}

}  // namespace quorva
