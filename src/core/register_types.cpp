/*
 * Wires the platform's screen to the heights that the host reports, then registers the platform's
 * classes and the core's own, so that one call prepares both.
 */
#include "core/register_types.h"

#include "core/behaviour/memory_release_controller.h"
#include "core/behaviour/vop_data_property.h"
#include "core/bus/message_base.h"
#include "core/components/ar_object_animation_controller.h"
#include "core/components/billboarding.h"
#include "core/components/destroyers.h"
#include "core/components/enable_depth_texture.h"
#include "core/components/fake_shadow.h"
#include "core/components/movers.h"
#include "core/components/sequencers.h"
#include "core/components/spown_mesh_collider.h"
#include "core/components/target_finders.h"
#include "core/components/target_tracking.h"
#include "core/components/trail_render_size.h"
#include "core/ui/canvas_scaling.h"
#include "core/ui/loading_screen_manager.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "core/ui/resolution_detect_manager.h"
#include "core/ui/small_controls.h"
#include "platform/animation/register_types.h"
#include "platform/audio/register_types.h"
#include "platform/base/screen.h"
#include "platform/physics/register_types.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/register_types.h"
#include "platform/render/trail_renderer.h"
#include "platform/ui/register_types.h"
#include "platform/video/register_types.h"

namespace quorva::core {

// Hands over functions, not values, so a height reported later is seen whenever the screen asks.
// The bottom reader is `ReportedBottomUIpx` because `NativeBottomUIpx` falls back to an estimate
// of about 37% of the height, which would count as covered before the host has reported a bar.
void RegisterTypes() {
  // What the host reports of its controls over the view is kept here; the platform's screen reads it from here.
  Screen::SetCoverReaders(&ResizingUIForNotch::ReportedBottomUIpx, &ResizingUIForNotch::NativeTopUIpx);
  // The platform's groups go in ahead of the core's own classes, some of which derive from
  // platform classes, as `CameraCanvasScaler` does from `CanvasScaler`.
  RegisterRenderTypes();
  RegisterAudioTypes();
  RegisterUiTypes();
  RegisterAnimationTypes();
  RegisterPhysicsTypes();
  RegisterVideoTypes();
  Register<MessageBase, LogManager, MemoryReleaseController, LoadingScreenManager>();
  Register<VOPGameObjectProperty, VOPObjectProperty, VOPStringProperty>();
  // The first two work as a pair: the manager raises the fold signal and the canvas component
  // listens to it.
  Register<ResolutionDetectManager, GalaxyFoldCompatibleForCommonUI, CameraCanvasScaler>();
  Register<ButtonEventController, ControlPressButton, ContentSizeFitterRefresh>();
  Register<ConstantTransform, LocalRotater, StepRotation, Structural>();
  Register<Billboarding, FakeShadow, TargetTrackingWithYOffset, TrailRenderSize>();
  Register<TargetFindAddAnimator, TargetFindScaler, SpownMeshCollider, EnableDepthTexture, DestroyComponent,
           DestroyScreenFitQuad>();
  Register<UnityEventLifecycleExcutor, UnityEvnetWrapperListExcutor, Active_control, ARObjectAnimationController>();
}

}  // namespace quorva::core

// Stands outside the namespace, hence the qualified name.
QUORVA_DESCRIPTION_HERE(quorva::core::IVOPDataProperty);
