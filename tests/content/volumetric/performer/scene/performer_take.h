#pragma once

#include <filesystem>

namespace quorva::test {

/// A volumetric file of the sample performer's take of that many frames, written once a process into a folder that
/// goes when the process ends.
const std::filesystem::path& PerformerTakeFile(int frames);

}  // namespace quorva::test
