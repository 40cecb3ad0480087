#pragma once

#include "samples/models/model.h"
#include "samples/models/sculpture.h"

namespace quorva::samples {

/// Without ears and face: what a costume has to fit.
const Sculpture& PuppyBody();

/// How far the puppy's skin weights spread, in metres. A costume must use the same in order to move with it.
constexpr float kPuppySoftness = 0.035f;

const Model& Puppy();

}  // namespace quorva::samples
