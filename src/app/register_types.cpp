#include "app/register_types.h"

#include "core/register_types.h"
#include "packages/register_types.h"

namespace quorva::app {

void RegisterTypes() {
  core::RegisterTypes();
  packages::RegisterTypes();
}

}  // namespace quorva::app
