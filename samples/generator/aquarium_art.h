#pragma once

#include "platform/assets/bundle.h"

namespace quorva::samples {

/// The aquarium's computed files, under "art/aquarium/": the clownfish, the goggles, the water's picture and sounds.
Bundle::Files AquariumArt();

}  // namespace quorva::samples
