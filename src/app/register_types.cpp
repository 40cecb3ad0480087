#include "app/register_types.h"

#include "core/register_types.h"

namespace quorva::app {

void RegisterTypes() { core::RegisterTypes(); }

}  // namespace quorva::app
