#pragma once

namespace quorva::palacemap {

/// Makes the palace map's components and records available to authored files.
void RegisterTypes();

}  // namespace quorva::palacemap
