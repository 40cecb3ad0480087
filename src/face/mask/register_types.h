#pragma once

namespace quorva::face {

/// Makes the mask helper, the mask content and its controller known.
void RegisterMaskTypes();

}  // namespace quorva::face
