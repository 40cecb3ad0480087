#pragma once

#include "platform/assets/bundle.h"

namespace quorva::samples {

/// The puppy, panda and tiger masks of the mask sequence, and what each says in Korean and English.
Bundle::Files SequenceMaskArt();

}  // namespace quorva::samples
