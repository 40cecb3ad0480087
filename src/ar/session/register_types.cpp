/*
 * Makes the components and the settings asset of the AR session known to the type registry, so
 * that they can be handled through their descriptions.
 */
#include "ar/session/register_types.h"

#include "ar/session/ar_camera_manager.h"
#include "ar/session/ar_core_camera_controller.h"
#include "ar/session/ar_foundation_camera_controller.h"
#include "ar/session/camera_config.h"
#include "ar/session/rig_parts.h"
#include "core/register_types.h"
#include "platform/device/register_types.h"
#include "platform/reflect/type_builder.h"

namespace quorva::ar {

void RegisterSessionTypes() {
  // The core and device types are registered ahead of the AR types, which are built on them.
  core::RegisterTypes();
  RegisterDeviceTypes();
  Register<ARCameraManager, ARSessionConfigProperty, ARCoreCameraController, ARFoundationCameraController>();
  Register<CameraConfigManager, TrackedPoseDriver_QuorvaAR, ARPlatformSelecter, ARCameraTextureHelper>();
}

}  // namespace quorva::ar
