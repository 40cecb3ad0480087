/*
 * Fills the type table that the shell needs, then ties two pairs of classes together. The modules
 * that the shell builds on go first, its own classes follow in groups that work together, and the
 * two hooks come last. The hooks are static members, so one assignment serves the whole process.
 */
#include "shell/register_types.h"

#include "ar/session/ar_camera_manager.h"
#include "ar/session/register_types.h"
#include "packages/register_types.h"
#include "platform/reflect/type_builder.h"
#include "shell/app_ui/app_core_control.h"
#include "shell/app_ui/unity_back_button_manager.h"
#include "shell/app_ui/unity_popup_manager.h"
#include "shell/bridge/android_native_bridge.h"
#include "shell/flow/content_event_warpper.h"
#include "shell/flow/quorva_ar_manager.h"
#include "shell/resources/content_effect_manager.h"
#include "shell/resources/content_sound_manager.h"
#include "shell/resources/content_ui_resource_manager.h"
#include "shell/resources/event_controllers.h"
#include "shell/resources/game_effect.h"
#include "shell/server/brontal_server_controller.h"
#include "shell/text/global_text_manager.h"
#include "shell/text/text_widgets.h"
#include "shell/widgets/touch_widgets.h"
#include "shell/widgets/tracking_ui.h"

namespace quorva::shell {

void RegisterTypes() {
  ar::RegisterSessionTypes();
  packages::RegisterTypes();
  Register<QuorvaARManager, ContentLoadManager, ContentEventWarpper, ContentPhotographyData>();
  // The lists name the property classes, not the plain structs inside them:
  // `ContentSoundVOPProperty` is registered below, while the `ContentSoundVOP` that it holds is
  // not.
  Register<AppContentProperty, AppContentAssetBundle, ARContentNodeProperty>();
  Register<OrvantBrowserManager, AndroidNativeBridge>();
  Register<UnityBackButtonManager, UnityPopupManager, AppCoreControl>();
  Register<ContentSoundManager, ContentSoundVOPProperty, Game_Audio, SoundEventController>();
  Register<ContentEffectManager, ContentEffectVOPProperty, Game_Effect, VFXEventController>();
  Register<ContentUIResourceManager, ContentImageResourcesVOPProperty>();
  Register<GlobalTextManager, GlobalTextProperty, GlobalText, GlobalTextManagerForContents, GlobalTextRefresher,
           GlobalTextSelfRefresh, LanguageUIProperty>();
  Register<TouchDragRotation, TouchDragScale, TouchEditBoxOpen, TrackingUI, ARTrackingGuideMent>();
  Register<BrontalServerController, ContentApiProperty>();
  // Only stores the function; `AddBeside` runs when the hook is called. The manager's side needs
  // to know just the hook, and this file is where the Android bridge is chosen for it.
  QuorvaARManager::AddHostBridge = &AndroidNativeBridge::AddBeside;
  // Joins the back button to the content's events in the same way. A later assignment to
  // `BackPressed` would replace this handler.
  UnityBackButtonManager::BackPressed = &ContentEventWarpper::OnAppBackButton;
}

}  // namespace quorva::shell
