#pragma once

#include "platform/base/enum.h"

namespace quorva::core {

QUORVA_ENUM(BrontalServerType, Develop, Staging, Product, None);

/// Which content server the host has chosen: `None` until it does, and again once the scene has gone.
BrontalServerType ServerType();
void SetServerType(BrontalServerType type);

/// Both logging fronts are silent in the product.
inline bool IsLoggingOn() { return ServerType() != BrontalServerType::Product; }

}  // namespace quorva::core
