/*
 * Registers the reflected types of the masks in three groups: blendshape mapping, the manager with
 * its helpers and controller, and content with guide text.
 */
#include "face/mask/register_types.h"

#include "face/mask/ar_mask_content_manager.h"
#include "face/mask/ar_mask_controller.h"
#include "face/mask/ar_mask_manager.h"
#include "platform/reflect/type_builder.h"

namespace quorva::face {

void RegisterMaskTypes() {
  Register<BlendshapeMapper, BlendshapeMapper::Item>();
  Register<ARMaskManager, ARCoreMaskHelper, ARFoundationMaskHelper, ARMaskController>();
  Register<ARMaskContentManager, ARGuideTextHelper>();
}

}  // namespace quorva::face
