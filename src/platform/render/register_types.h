#pragma once

namespace quorva {

/// Makes the components and assets of rendering known, and the loaders of images, shaders and models.
void RegisterRenderTypes();

}  // namespace quorva
