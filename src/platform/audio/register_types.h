#pragma once

namespace quorva {

/// Makes the audio components, the mixer asset and the sound files known.
void RegisterAudioTypes();

}  // namespace quorva
