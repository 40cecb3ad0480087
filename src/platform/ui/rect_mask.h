#pragma once

#include "platform/ui/ui_behaviour.h"

namespace quorva {

/// What lies outside this rectangle, of its object and all under it, is neither drawn nor hit.
class RectMask final : public UiBehaviour {
  QUORVA_DESCRIBE(RectMask, UiBehaviour);
};

}  // namespace quorva
