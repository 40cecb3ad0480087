#pragma once

namespace quorva::capture {

/// Makes the capture rig's components and the capture widgets known.
void RegisterTypes();

}  // namespace quorva::capture
