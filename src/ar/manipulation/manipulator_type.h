#pragma once

#include "platform/base/enum.h"

namespace quorva::ar {

/// A mode of manipulation: none, translate, scale or rotate.
QUORVA_ENUM(EManipulatorType, N, T, S, R);

}  // namespace quorva::ar
