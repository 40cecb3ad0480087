#include "hosttest/register_types.h"

#include "core/ui/scroll_snap/register_types.h"
#include "hosttest/demos/camera_orbit.h"
#include "hosttest/demos/cube.h"
#include "hosttest/demos/mask_demo.h"
#include "hosttest/demos/small_demos.h"
#include "hosttest/menu/unity_ui_bridge.h"
#include "hosttest/permissions/ios_permission_requester.h"
#include "hosttest/replay/content_test_manager.h"
#include "platform/reflect/type_builder.h"
#include "shell/register_types.h"

namespace quorva::hosttest {

void RegisterTypes() {
  shell::RegisterTypes();
  core::RegisterScrollSnapTypes();
  Register<UnityUIBridge, UnityUIController, iOSPermissionRequester>();
  Register<Catalog, ContentTestManager, ContentTestManager_Sticker>();
  Register<ARMaskDemo, BundleDownload, CameraOrbit, Cube>();
  Register<AppServicesTest, CopyComponent_Test, OpenSummer, VideoButton>();
}

}  // namespace quorva::hosttest
