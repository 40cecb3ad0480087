/*
 * Registers the component types of the tracking module in one call, after those of the session
 * module.
 */
#include "ar/tracking/register_types.h"

#include "ar/session/register_types.h"
#include "ar/tracking/cloud_anchors.h"
#include "ar/tracking/image_targets.h"
#include "ar/tracking/indicator_controller.h"
#include "ar/tracking/indicator_target.h"
#include "ar/tracking/plane_preview_object.h"
#include "ar/tracking/plane_spawn_effect_manager.h"
#include "ar/tracking/plane_spawner.h"
#include "platform/reflect/type_builder.h"

namespace quorva::ar {

void RegisterTrackingTypes() {
  RegisterSessionTypes();
  // The lists name concrete components. The abstract IPlaneTrackingController is left out, though
  // controllers build on it, and so are plain records such as SpawnPoseData, which PlaneSpawner
  // reads through FromJson.
  Register<QuorvaARPlaneManager, QuorvaAR_GlobalAnchorManager, QuorvaAR_PlaneTrackingStatusCheck>();
  Register<ARCorePlaneController, DetectedPlaneGenerator_QuorvaAR, DetectedPlaneVisualizer_QuorvaAR>();
  Register<ARFoundationPlaneController, Giant_ARFoundationPlaneController, ArFoundationPlaneMeshVisualizer,
           ARRaycastMangerController>();
  Register<QuorvaARImagePlaneManager, ARCoreImagePlaneController, ARFoundationImagePlaneController>();
  Register<QuorvaARCloudAnchorManager, ARCoreCloudAnchorController, QuorvaAR_CloudAnchorTrackingStatCheck>();
  Register<PlaneSpawner, PlaneSpawnEffectManager, QuorvaAR_ARPlanePreviewObj, ArUIController, ArUIController_Image>();
  Register<IndicatorController, IndicatorViewer, IndicatorTarget, IndicatorPanel>();
}

}  // namespace quorva::ar
