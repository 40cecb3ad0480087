/*
 * Registers the capture module's component types, after the core and platform interface types that
 * they build on.
 */
#include "capture/register_types.h"

#include "capture/rig/camera_custom_render.h"
#include "capture/rig/photography_event_manager.h"
#include "capture/ui/aspect_ratio_manager.h"
#include "capture/ui/bottom_ui_controller.h"
#include "capture/ui/camera_record_animation.h"
#include "capture/ui/edit_text_manager.h"
#include "capture/ui/multi_image_button.h"
#include "capture/ui/photographing_setting_data.h"
#include "capture/ui/square_clip_image.h"
#include "capture/ui/touch_drag_position.h"
#include "core/register_types.h"
#include "platform/reflect/type_builder.h"
#include "platform/ui/register_types.h"

namespace quorva::capture {

void RegisterTypes() {
  // PhotographingManager names core::QuorvaARBehavior as its base, so the core types go in ahead
  // of the types derived from them.
  core::RegisterTypes();
  RegisterUiTypes();
  // Types without an include of their own above, such as PhotographingManager, come in through
  // photography_event_manager.h. A new component has to be added to one of these lists.
  Register<PhotographingManager, PhotographingResolutionController_V2, PhotographyEventManager, CameraCustomRender,
           InCreasePhotographingUIContent, PhotographingFrameStickerController>();
  Register<PhotographingController, PhotographingPBORecordingHelper>();
  Register<AspectRatioManager, BottomUIController, CameraRecordAnimation, MultiImageButton, MultiImageButtonException,
           MultiImageButtonInclude, PhotographingSettingData, SquareClipImage>();
  Register<EditTextManager, TextContainer, TouchDragPosition>();
}

}  // namespace quorva::capture
