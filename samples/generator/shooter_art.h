#pragma once

#include <filesystem>

#include "platform/assets/bundle.h"

namespace quorva::samples {

/// The UFO shooter's computed package files, under "art/ufo/": its models, sounds and tutorial cards. Its HUD's
/// sprites, which the content's own template shows, are written under "ufo/" of `resources`.
Bundle::Files ShooterArt(const std::filesystem::path& resources);

}  // namespace quorva::samples
