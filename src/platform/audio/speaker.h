#pragma once

#include <memory>

#include "platform/audio/audio_output.h"

namespace quorva {

/// Makes the machine's sound device the output for as long as the result is kept. Without a device it logs one line
/// and returns null. A run with a fixed frame time should not open it: the device keeps real time.
std::unique_ptr<AudioOutput> OpenSpeaker();

}  // namespace quorva
