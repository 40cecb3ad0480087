#pragma once

#include "platform/assets/bundle.h"

namespace quorva::samples {

/// The models and pictures of the trail's animal, helicopter, frame, selfie and sign scenes, under "art/trail/".
Bundle::Files TrailSceneArt();

}  // namespace quorva::samples
