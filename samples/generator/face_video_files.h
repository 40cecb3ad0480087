#pragma once

#include <filesystem>

#include "platform/assets/bundle.h"

namespace quorva::samples {

/// The face video packages' computed files: each package's MP4 (by the package's folder), the face mesh's clip and
/// the still picture of the helmet's rim (under "art/"). `scratch` is a folder to encode in.
Bundle::Files FaceVideoFiles(const std::filesystem::path& scratch);

}  // namespace quorva::samples
