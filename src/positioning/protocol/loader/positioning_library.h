#pragma once

#include <filesystem>
#include <optional>

#include "positioning/protocol/module.h"

namespace quorva::positioning {

/// The positioning protocol's library, opened on the first call, from whichever thread makes it, and kept open for the
/// process. Throws "The positioning library <file> cannot be loaded: <the loader's reason>" (or names the entry point
/// that it lacks), and the next call tries again.
const wire::Module& Wire();

/// Where `Wire` looks for it: libquorva_positioning.so in the player's installation folder, as the build lays it out
/// beside the player and an installation does; or `file`, once set.
std::filesystem::path WireLibraryPath();
void SetWireLibraryPath(std::optional<std::filesystem::path> file);

}  // namespace quorva::positioning
