#pragma once

#include <filesystem>

#include "platform/assets/bundle.h"

namespace quorva::samples {

/// The playback package's recording: about 10 s of a walk through the room that `deviceFile` furnishes, recorded as
/// a phone's session.
Bundle::Files PlaybackRecording(const std::filesystem::path& deviceFile);

}  // namespace quorva::samples
