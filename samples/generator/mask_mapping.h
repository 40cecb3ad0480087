#pragma once

#include "platform/base/bytes.h"

namespace quorva::samples {

/// The blend-shape mapping of a mask's model, as its controller's authoring makes it, with the shapes whose names
/// that rule sends elsewhere set by hand: a `BlendshapeMapper` file.
Bytes MaskMapping(const Bytes& glb);

}  // namespace quorva::samples
