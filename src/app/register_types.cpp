/*
 * Gathers the type registration of the modules into one call, so that a caller needs none of their
 * headers. Each module brings its own function through a header included here, and this code does
 * nothing but run them one after another.
 */
#include "app/register_types.h"

#include "ar/manipulation/register_types.h"
#include "ar/rendering/register_types.h"
#include "ar/tracking/register_types.h"
#include "capture/register_types.h"
#include "content/animals/register_types.h"
#include "content/face/aquarium/register_types.h"
#include "content/face/register_types.h"
#include "content/face/stickers/register_types.h"
#include "content/sitetour/games/dog/register_types.h"
#include "content/sitetour/games/register_types.h"
#include "content/sitetour/palacemap/register_types.h"
#include "content/sitetour/trail/register_types.h"
#include "content/volumetric/giant/register_types.h"
#include "content/volumetric/performer_contents.h"
#include "content/volumetric/playback/register_types.h"
#include "content/volumetric/register_types.h"
#include "core/register_types.h"
#include "face/effects/register_types.h"
#include "face/engine/register_types.h"
#include "face/mask/register_types.h"
#include "hosttest/register_types.h"
#include "platform/animation/register_types.h"
#include "platform/audio/register_types.h"
#include "platform/device/register_types.h"
#include "platform/physics/register_types.h"
#include "platform/tween/register_types.h"
#include "positioning/client/register_types.h"
#include "shell/register_types.h"

namespace quorva::app {

// A module's types are registered here only if its function has a line in this list, so a new
// module needs both an include above and a call below.
void RegisterTypes() {
  RegisterAnimationTypes();
  RegisterAudioTypes();
  RegisterDeviceTypes();
  RegisterPhysicsTypes();
  RegisterTweenTypes();
  // The qualifier matters: a bare `RegisterTypes()` would name this very function and recurse
  // without end.
  core::RegisterTypes();
  ar::RegisterRenderingTypes();
  shell::RegisterTypes();
  ar::RegisterManipulationTypes();
  ar::RegisterTrackingTypes();
  capture::RegisterTypes();
  face::RegisterEngineTypes();
  face::RegisterEffectTypes();
  face::RegisterMaskTypes();
  animals::RegisterTypes();
  // `content::face` is another namespace than the `face` of the three engine, effect and mask
  // calls, so the prefix cannot be shortened.
  content::face::RegisterContentTypes();
  aquarium::RegisterTypes();
  content::face::RegisterStickerTypes();
  positioning::RegisterTypes();
  palacemap::RegisterTypes();
  giant::RegisterTypes();
  playback::RegisterTypes();
  volumetric::RegisterContentTypes();
  volumetric::RegisterPerformerContents();
  trail::RegisterTypes();
  games::RegisterTypes();
  games::RegisterDogTypes();
  hosttest::RegisterTypes();
}

}  // namespace quorva::app
