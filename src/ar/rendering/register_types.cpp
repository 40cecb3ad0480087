/*
 * Makes the rendering types known from lists kept by hand, so a new type has to be added to one of
 * them.
 */
#include "ar/rendering/register_types.h"

#include "ar/rendering/ar_core_depth_effect.h"
#include "ar/rendering/ar_core_segmentation_renderer.h"
#include "ar/rendering/ar_light_estimation_controller.h"
#include "ar/rendering/augmented_face_mesh_filter.h"
#include "ar/rendering/full_screen_sprite_setting.h"
#include "ar/rendering/mirror_reflection.h"
#include "ar/rendering/offline_core_background.h"
#include "ar/rendering/post_processing.h"
#include "ar/rendering/small_helpers.h"
#include "ar/session/register_types.h"
#include "platform/reflect/type_builder.h"

namespace quorva::ar {

void RegisterRenderingTypes() {
  // Brings in the session types first, so a caller of this function need not register them itself.
  RegisterSessionTypes();
  // `PostProcessingContent`, the common base of the two behaviours, is not listed on its own.
  Register<ArLightEstimationController, PostProcessingProperty, QuorvaAR_PostProcessing,
           QuorvaAR_PostProcessing_LocalBuildTest>();
  Register<ARCoreDepthEffect, ARCoreSegmentationRenderer, AugmentedFaceMeshFilter>();
  Register<OfflineCoreBackground, FullScreenSpriteManager, FullScreenSpriteManager_Setting_ForEditor>();
  Register<MirrorReflection, MaskPlaneCtrl, SetCanvasCameraAsARCamera, ShaderResourceProperty>();
}

}  // namespace quorva::ar
