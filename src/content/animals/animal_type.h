#pragma once

#include "platform/base/enum.h"

namespace quorva::animals {

/// The kinds of animal, as the packages' records name them.
QUORVA_ENUM(EAnimalType, Cat, Corgi, Alpaca, LesserPanda, BabyWybern, Panda, Sloth, Polarbear, Mouse);

}  // namespace quorva::animals
