#pragma once

#include "platform/assets/bundle.h"

namespace quorva::samples {

/// The files of the military-dog practice, under "art/dog/": the dog, the disc, the sounds and the tutorial cards.
Bundle::Files DogArt();

}  // namespace quorva::samples
