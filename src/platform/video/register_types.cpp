/*
 * Registers the three video behaviours with the reflection code in a single call.
 */
#include "platform/video/register_types.h"

#include "platform/reflect/type_builder.h"
#include "platform/video/video_player.h"
#include "platform/video/video_surface.h"

namespace quorva {

void RegisterVideoTypes() { Register<VideoPlayer, MediaPlayer, VideoSurface>(); }

}  // namespace quorva
