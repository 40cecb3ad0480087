#pragma once

#include "platform/assets/bundle.h"

namespace quorva::samples {

/// The computed files that package sources refer to, under "art/".
Bundle::Files SampleArt();

}  // namespace quorva::samples
