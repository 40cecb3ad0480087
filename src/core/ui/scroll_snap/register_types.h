#pragma once

namespace quorva::core {

/// Makes the scroll-snap control, and the interface components, available to authored files.
void RegisterScrollSnapTypes();

}  // namespace quorva::core
