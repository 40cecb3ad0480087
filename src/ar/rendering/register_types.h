#pragma once

namespace quorva::ar {

/// Makes the components that fit drawn objects into the camera's picture known.
void RegisterRenderingTypes();

}  // namespace quorva::ar
