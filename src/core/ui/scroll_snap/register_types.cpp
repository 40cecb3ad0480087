/*
 * Runs the platform's interface registration and then adds CorvanelCustom, so one call covers
 * both.
 */
#include "core/ui/scroll_snap/register_types.h"

#include "core/ui/scroll_snap/corvanel_custom.h"
#include "platform/reflect/type_builder.h"
#include "platform/ui/register_types.h"

namespace quorva::core {

void RegisterScrollSnapTypes() {
  RegisterUiTypes();
  Register<CorvanelCustom>();
}

}  // namespace quorva::core
