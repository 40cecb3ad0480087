#pragma once

#include "samples/models/quadruped.h"

/// The movements of the sample animals, all on the spot. Those that do not loop begin and end standing.
namespace quorva::samples {

Stance Idle(float moment);
Stance Sit(float moment);
Stance Trot(float moment);
Stance Dance(float moment);
Stance Dangle(float moment);
Stance Land(float moment);
Stance Wave(float moment);
Stance Jump(float moment);
Stance Bow(float moment);
Stance Shake(float moment);

Stance Sway(float moment);
Stance Amble(float moment);
Stance Trumpet(float moment);

}  // namespace quorva::samples
