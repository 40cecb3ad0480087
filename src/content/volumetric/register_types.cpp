/*
 * Registers the volumetric player's components and connects the cache sweep to the load manager's
 * clearing event; the connection sits in the initialiser of a function-local static, so it is made
 * on the first call while the type registration runs on each.
 */
#include "content/volumetric/register_types.h"

#include "content/volumetric/player/quorva4d_player.h"
#include "content/volumetric/player/quorva4d_player_audio.h"
#include "content/volumetric/player/quorva4d_util.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "shell/flow/content_load_manager.h"

namespace quorva::volumetric {

void RegisterContentTypes() {
  Register<Quorva4D_Player, Quorva4D_PlayerAudio>();
  // Registering runs more than once in a process; the sweep is connected once.
  static const bool swept =
      (shell::ContentLoadManager::ClearStreamingVideos.Connect(&Quorva4D_Util::ClearStreamingVideos), true);
  (void)swept;
}

}  // namespace quorva::volumetric
