/*
 * Names the trail's behaviours and data records to the engine's type table in one call, and gives
 * the shell's sound manager the place for its music. The classes appear only as template
 * arguments, so each one's full header is included above. Entries are grouped by area, with a
 * record class beside a behaviour that reads it.
 */
#include "content/sitetour/trail/register_types.h"

#include "ar/tracking/ar_ui_controller.h"
#include "ar/tracking/image_targets.h"
#include "content/sitetour/trail/animation/animation_event_controller.h"
#include "content/sitetour/trail/base/bugaksan_ar_content_manager.h"
#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "content/sitetour/trail/bridge/renewal_manager.h"
#include "content/sitetour/trail/game/game_system.h"
#include "content/sitetour/trail/hub/bugak_map_content.h"
#include "content/sitetour/trail/hub/bugaksan_content_manager.h"
#include "content/sitetour/trail/hub/map_location_manager.h"
#include "content/sitetour/trail/intro/bugaksan_intro_manager.h"
#include "content/sitetour/trail/narration/ar_narration_content_manager.h"
#include "content/sitetour/trail/narration/ar_narration_content_ui_controller.h"
#include "content/sitetour/trail/narration/world_spot_ui_controller.h"
#include "content/sitetour/trail/scenes/bugaksan_animal_content_manager.h"
#include "content/sitetour/trail/scenes/bugaksan_helicopter_content_manager.h"
#include "content/sitetour/trail/scenes/frame_sticker_content_manager.h"
#include "content/sitetour/trail/scenes/selfie_animal_content_manager.h"
#include "content/sitetour/trail/sign/bugaksan_quorva4d_content_manager.h"
#include "content/sitetour/trail/tuning/anchor_offset_controller.h"
#include "content/sitetour/trail/video/bugaksan_video_content_manager.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/camera.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shell/resources/content_sound_manager.h"
#include "shell/resources/content_ui_resource_manager.h"

namespace quorva::trail {

// `musicParent` is a function and not a transform: the bridge is looked up when the parent is
// asked for, so it need not exist yet while types are being registered, but it must exist by then.
void RegisterTypes() {
  // The music hangs under the bridge, which lives for the whole run, so that it plays on from content to content.
  shell::ContentSoundManager::musicParent = [] { return BugaksanManager::Instance()->GetTransform(); };
  Register<BugaksanManager, renewal::RenewalManager>();
  Register<GameSystem, Game_Entity, Com_ScoreProperty>();
  Register<AnimationEventController, AnimationEventCaller>();
  // The character record is shared: the helicopter scene casts its preset to this same class.
  Register<BugaksanIntroManager, BugaksanCharacterDataVOPProperty>();
  Register<ARNarrationContentManager, NARSoundEventController, WorldSpotUIController, Bug_SpotUIPropertyData>();
  Register<ARNarrationContentUIController>();
  Register<AnchorOffsetController, BugaksanVideoContentManager, Bugaksan_Quorva4D_ContentManager>();
  // The helicopter scene finds its timing and prefabs by casting to this record class; the animal
  // scene reads plain templates and has none.
  Register<BugaksanAnimalContentManager, BugaksanHelicopterContentManager, HELContentAdditionalDataVOPProperty>();
  Register<FrameStickerContentManager, FrameStickerVOPProperty, SelfieAnimalContentManager>();
  Register<BugaksanContentManager, BugakMapContent, MapLocationManager, MapPinchZoom, LocationTextBillboard>();
}

}  // namespace quorva::trail
