#pragma once

namespace quorva::playback {

/// Makes the session playback content known.
void RegisterTypes();

}  // namespace quorva::playback
