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

namespace quorva::shell {

void RegisterTypes() {
  ar::RegisterSessionTypes();
  packages::RegisterTypes();
  Register<QuorvaARManager, ContentLoadManager, ContentEventWarpper, ContentPhotographyData>();
  Register<AppContentProperty, AppContentAssetBundle, ARContentNodeProperty>();
  Register<OrvantBrowserManager, AndroidNativeBridge>();
  Register<UnityBackButtonManager, UnityPopupManager, AppCoreControl>();
}

}  // namespace quorva::shell
