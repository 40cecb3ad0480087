#pragma once

namespace quorva::face {

/// Makes the expression events, the camera effects and the helpers of authored lists known.
void RegisterEffectTypes();

}  // namespace quorva::face
