#pragma once

#include "platform/scene/behaviour.h"

namespace quorva {
class AudioSource;
}  // namespace quorva

namespace quorva::core::UtilFunctions {

/// From its volume to silence, and stops it; and from silence to full volume, playing. Both end if the source dies.
Task AudioFadeOut(Ref<AudioSource> audioSource, float FadeTime, Action onComplete = {});
Task AudioFadeIn(Ref<AudioSource> audioSource, float FadeTime, Action onComplete = {});

}  // namespace quorva::core::UtilFunctions
