#pragma once

namespace quorva::palacemap {

/// Makes the palace map's components and records available to authored files.
/// The type table keeps them for the rest of the process.
void RegisterTypes();

}  // namespace quorva::palacemap
