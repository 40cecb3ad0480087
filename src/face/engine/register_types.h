#pragma once

namespace quorva::face {

/// Makes the engine's scene components known.
void RegisterEngineTypes();

}  // namespace quorva::face
