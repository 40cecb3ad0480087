/*
 * Registers the render types and then the device layer's component and asset classes, so that one
 * call makes both layers known to reflection.
 */
#include "platform/device/register_types.h"

#include "platform/device/camera_background.h"
#include "platform/device/device_anchor.h"
#include "platform/device/device_session.h"
#include "platform/device/pose_driver.h"
#include "platform/device/xr/xr_camera.h"
#include "platform/device/xr/xr_managers.h"
#include "platform/device/xr/xr_origin.h"
#include "platform/device/xr/xr_plane_mesh.h"
#include "platform/device/xr/xr_session.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/register_types.h"
#include "platform/render/texture_2d.h"

namespace quorva {

void RegisterDeviceTypes() {
  RegisterRenderTypes();
  Register<ImageDatabase, CameraBackground, PoseDriver, DeviceSession, DeviceAnchor>();
  Register<XrSession, XrOrigin, XrCamera, XrPlane, XrPlaneMesh, XrImage, XrFace, XrAnchor>();
  // Four of these derive from the abstract XrManagerBase, which is itself not listed;
  // XrRaycastManager is a plain Behaviour.
  Register<XrPlaneManager, XrImageManager, XrFaceManager, XrAnchorManager, XrRaycastManager>();
}

}  // namespace quorva
