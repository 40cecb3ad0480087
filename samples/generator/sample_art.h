#pragma once

#include <filesystem>

#include "platform/assets/bundle.h"

namespace quorva::samples {

/// The computed files that package sources refer to, under "art/".
Bundle::Files SampleArt();

/// The giant cat's package files: its video, rendered with the resources under `assets`.
Bundle::Files GiantArt(const std::filesystem::path& assets);
/// Those of the mountain trail, under "art/trail/"; `SampleArt` holds them too.
Bundle::Files TrailArt();

}  // namespace quorva::samples
