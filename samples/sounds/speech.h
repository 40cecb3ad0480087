#pragma once

#include <string>

#include "platform/media/sound.h"

namespace quorva::samples {

/// The text spoken by the system's speech synthesiser in the language of `voice` ("ko", "en"), mono.
/// Throws when the synthesiser or the voice is missing.
Sound Speak(const std::string& text, const std::string& voice);

}  // namespace quorva::samples
