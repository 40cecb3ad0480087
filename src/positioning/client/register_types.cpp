/*
 * Enters the positioning content's component and record types in the type table, in three calls
 * that depend on nothing from each other.
 */
#include "positioning/client/register_types.h"

#include "platform/reflect/type_builder.h"
#include "positioning/client/content/ar_object.h"
#include "positioning/client/content/minimap_controller.h"
#include "positioning/client/content/tessik_content_manager.h"
#include "positioning/client/content/tessik_quorva4d_manager.h"
#include "positioning/client/content/tessik_records.h"
#include "positioning/client/debug_aids.h"
#include "positioning/client/demo.h"
#include "positioning/client/device_sensors.h"
#include "positioning/client/vps_main.h"

namespace quorva::positioning {

// A new component or record is reached only when it is added to one of these lists and its header
// is included above.
void RegisterTypes() {
  Register<VPSMain, TessikEventManager, TessikContentManager, TessikQuorva4DManager, ArObject, MiniMapController>();
  Register<LoggingButtonController, UIManager, GPSManager, GyroManager, Demo>();
  Register<TessikMeshMapVOPProperty, TessikObjectVOPProperty, TessikBillboardVOPProperty, TessikMinimapVOPProperty>();
}

}  // namespace quorva::positioning
