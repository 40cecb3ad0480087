/*
 * Fills the type table with what authored palace map files may name, in one call that registers
 * the scroll-snap types first and then the map's own component and record types.
 */
#include "content/sitetour/palacemap/register_types.h"

#include "content/sitetour/palacemap/contents_manager.h"
#include "content/sitetour/palacemap/map_manipulation.h"
#include "content/sitetour/palacemap/map_points.h"
#include "content/sitetour/palacemap/map_widgets.h"
#include "content/sitetour/palacemap/palace_ar_map_manager.h"
#include "content/sitetour/palacemap/person_position.h"
#include "content/sitetour/palacemap/route_lines.h"
#include "core/ui/scroll_snap/register_types.h"
#include "platform/reflect/type_builder.h"

namespace quorva::palacemap {

void RegisterTypes() {
  core::RegisterScrollSnapTypes();
  // CourseTextIdx is nested in ARMapContentsManager but is listed as a type of its own, apart from
  // its owner below.
  Register<DrawPosLists, GlobalTextPhotoZone, ARMapPhotoZoneInfo, GlobalTextInfo, ARMapInfo, ContentslList, TabText,
           GlobalTextCourse, ARMapCourseInfo, AmenitiesList, ARMapContentsManager::CourseTextIdx>();
  Register<ARMapAmenitiesProperty, ARMapCourseProperty, ARMapInfoProperty, ARMapPhotoZoneProperty>();
  Register<PalaceARMapManager, PalaceARMapTouchMovement, ARMapContentsManager>();
  Register<PalaceARMapPoint, PalaceARMapSpritePoint, PalcePointManager, PalaceARMapPointManager, PaginationItem>();
  Register<ARMapTabsOnOff, ARMapTabsContentsMove, OnOff, ARMapSwiperNumber, ARMapPaginationLineItem,
           ARMapItemInspectUIProperty, ARMapInspectScreenController, ContentListUI, ARThumbNailProperty>();
  // ARWorldPos is a plain record, not a component; it is listed because PalaceARMapPersonPosTest
  // describes a field that holds a list of them.
  Register<GPS, PalaceARMapPersonPos, ARWorldPos, PalaceARMapPersonPosTest>();
  Register<LineRendererController, LineRendererSample, ARPlaceManipulatorManager, PositionReset,
           LineRenderer_control>();
}

}  // namespace quorva::palacemap
