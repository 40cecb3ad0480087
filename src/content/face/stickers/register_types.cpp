/*
 * Registers the sticker classes in one place, grouped into payload records, face tracking by
 * platform, managers with their controllers, loaders and panel parts. A new sticker class that has
 * to be found by name needs an entry here as well as its QUORVA_DESCRIBE block.
 */
#include "content/face/stickers/register_types.h"

#include "content/face/stickers/ar_core_face_tracking_controller.h"
#include "content/face/stickers/face_tracking_item_ui.h"
#include "content/face/stickers/face_tracking_item_ui_manager.h"
#include "content/face/stickers/face_tracking_ui_manager.h"
#include "content/face/stickers/load_face_tracking_button_data.h"
#include "content/face/stickers/previous_life_controller.h"
#include "content/face/stickers/sticker_records.h"
#include "content/face/stickers/sticker_test_button.h"
#include "platform/reflect/type_builder.h"

namespace quorva::content::face {

void RegisterStickerTypes() {
  // Only the wrapper classes are listed; the structs they carry describe their own fields.
  Register<StickerPropertyData, PreviousLifePropertyData, FaceTrackingThumbPropertyData>();
  Register<ARCoreFaceTrackingController, ARCoreFaceTrackingRegion, FaceTrackingInfoForAndroid,
           FaceTrackingInfoForIOS>();
  Register<FaceTrackingManager, FaceTrackingFunc, FaceTrackingFunc_PreviousLife, FaceTrackingFuncController,
           FaceTrackingFuncController_PreviousLife, FaceTrackingItemUIManager>();
  Register<LoadFaceTrackingButtonData, LoadFaceTrackingButtonData_PreviousLife, StickerTestButton>();
  // IFaceTrackingManager has pure virtual methods and is not listed; its two concrete classes are.
  Register<FaceTrackingStickerItemInfo, FaceTrackingStickerItemChildInfo, StickerItemListUI, FaceTrackingUIManager,
           FaceTrackingManagingInfo, FaceTrackingManagingInfo_PreviousLife, FaceTrackingThumbnailRequest>();
}

}  // namespace quorva::content::face
