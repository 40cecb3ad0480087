#pragma once

#include "platform/base/enum.h"

namespace quorva::aquarium {

/// What the animal's animator plays; its integer parameter "State" carries the value. Swimming sets only IDLE and
/// MOVE, the path sets INTRO and MOVE, and a touch INTERACTION.
QUORVA_ENUM(EAquaAnimalAnimState, NONE = -2, INTRO = -1, IDLE = 0, MOVE = 1, LEFT_ROTATE = 2, RIGHT_ROTATE = 3,
            INTERACTION = 4, OUTRO = 5);

/// What the move stream does: stands still (Intro), rides its target (Path), or swims to it (Target, Outro).
QUORVA_ENUM(EAquaAnimalMoveState, Intro, Path, Target, Outro);

}  // namespace quorva::aquarium
