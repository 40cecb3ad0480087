/*
 * Hands the two session playback behaviours to the reflection registry in one call.
 */
#include "content/volumetric/playback/register_types.h"

#include "content/volumetric/playback/ar_playback.h"
#include "platform/reflect/type_builder.h"

namespace quorva::playback {

void RegisterTypes() { Register<ARPlaybackVideoBehaviour, ARPlaybackManager>(); }

}  // namespace quorva::playback
