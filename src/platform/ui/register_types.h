#pragma once

namespace quorva {

/// Makes the interface components, and those of drawing, available to authored files.
void RegisterUiTypes();

}  // namespace quorva
