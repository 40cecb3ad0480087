#pragma once

namespace quorva::positioning {

/// The positioning content's components and records.
/// The type table keeps them for the rest of the process.
void RegisterTypes();

}  // namespace quorva::positioning
