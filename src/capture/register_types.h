#pragma once

namespace quorva::capture {

/// Makes the capture rig's components and the capture widgets known.
/// The type table keeps them for the rest of the process.
void RegisterTypes();

}  // namespace quorva::capture
