#pragma once

#include "platform/assets/bundle.h"

namespace quorva::samples {

/// The models and pictures of the trail's animal, helicopter, frame and selfie scenes, under "art/trail/".
Bundle::Files TrailSceneArt();

}  // namespace quorva::samples
