#pragma once

#include "platform/base/enum.h"

namespace quorva::animals {

QUORVA_ENUM(EAnimalType, Cat, Corgi, Alpaca, LesserPanda, BabyWybern, Panda, Sloth, Polarbear, Mouse);

}  // namespace quorva::animals
