#include "core/register_types.h"

#include "core/behaviour/memory_release_controller.h"
#include "core/behaviour/vop_data_property.h"
#include "core/behaviours/ar_object_animation_controller.h"
#include "core/behaviours/followers.h"
#include "core/behaviours/movers.h"
#include "core/behaviours/sequencers.h"
#include "core/behaviours/set_up.h"
#include "core/bus/message_base.h"
#include "core/ui/canvas_scaling.h"
#include "core/ui/loading_screen_manager.h"
#include "core/ui/resolution_detect_manager.h"
#include "core/ui/small_controls.h"
#include "platform/animation/register_types.h"
#include "platform/audio/register_types.h"
#include "platform/physics/register_types.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/register_types.h"
#include "platform/render/trail_renderer.h"
#include "platform/ui/register_types.h"
#include "platform/video/register_types.h"

namespace quorva::core {

void RegisterTypes() {
  RegisterRenderTypes();
  RegisterAudioTypes();
  RegisterUiTypes();
  RegisterAnimationTypes();
  RegisterPhysicsTypes();
  RegisterVideoTypes();
  Register<MessageBase, LogManager, MemoryReleaseController, LoadingScreenManager>();
  Register<VOPGameObjectProperty, VOPObjectProperty, VOPStringProperty>();
  Register<ResolutionDetectManager, GalaxyFoldCompatibleForCommonUI, CameraCanvasScaler>();
  Register<ButtonEventController, ControlPressButton, ContentSizeFitterRefresh>();
  Register<ConstantTransform, LocalRotater, StepRotation, Structural>();
  Register<Billboarding, FakeShadow, TargetTrackingWithYOffset, TrailRenderSize>();
  Register<TargetFindAddAnimator, TargetFindScaler, SpownMeshCollider, EnableDepthTexture, DestroyComponent,
           DestroyScreenFitQuad>();
  Register<UnityEventLifecycleExcutor, UnityEvnetWrapperListExcutor, Active_control, ARObjectAnimationController>();
}

}  // namespace quorva::core
