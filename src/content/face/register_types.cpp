/*
 * Names in one place the components and package objects of the face content that are to be
 * registered, including those for video and for trying things out.
 */
#include "content/face/register_types.h"

#include "content/face/controller/aqua_face_obj_vop.h"
#include "content/face/controller/face_content_controller.h"
#include "content/face/controller/face_content_controller_for_ar_core.h"
#include "content/face/controller/face_content_controller_for_ar_foundation.h"
#include "content/face/controller/face_content_face_mesh_filter.h"
#include "content/face/controller/face_content_random_component.h"
#include "content/face/controller/face_mask_records.h"
#include "content/face/controller/quorva_ar_face_bridge.h"
#include "content/face/controller/quorva_ar_face_mask_manager.h"
#include "content/face/controller/screen_quads.h"
#include "content/face/controller/test_components.h"
#include "content/face/dialogue/previous_life_dialogue_property.h"
#include "content/face/video/ar_video_content_manager.h"
#include "content/face/video/ar_video_controller.h"
#include "content/face/video/ar_video_manager.h"
#include "content/face/video/callibration_via_pixel_size.h"
#include "content/face/video/real_face_mesh_filter.h"
#include "platform/reflect/type_builder.h"

namespace quorva::content::face {

// A new component or package object of this module has to be added to one of these lists, with its
// header included above, or this function leaves it out.
void RegisterContentTypes() {
  // Only the package object is listed; its payload, `FaceMaskProperty`, is not, though it carries
  // a description of its own.
  Register<ARFaceMaskPropertyData, FaceContentControllerForARCore, FaceContentControllerForARFoundation>();
  Register<FaceContentController, FaceContentRegion, ARCoreAugmentedFaceMeshFilter>();
  Register<QuorvaARFaceBridge, QuorvaARFaceMaskManager, AquaFaceObjVOPProperty>();
  Register<FaceContent_RandomComponent, FaceContent_SequenceProperty, FaceContent_DialogueProperty>();
  Register<PreviousLifeDialoguePropertyData>();
  // The same goes for the band and spot records in the manager's lists, which are plain structs
  // described where they are declared.
  Register<FaceContentFullScreenQuad, FaceContentFullScreenQuadManager, FaceContentFaceMeshFilter>();
  // The development components are registered unconditionally, together with the rest.
  Register<SphereTag, LandmarksTag, TestSummer>();
  Register<ARVideoContentManager, ARVideoController, ARVideoManager, CallibrationViaPixelSize>();
  Register<RealFaceMeshFilter, RealFaceMeshSetter>();
}

}  // namespace quorva::content::face
