#include "hosttest/scroll_snap/register_types.h"

#include "hosttest/scroll_snap/corvanel_custom.h"
#include "platform/reflect/type_builder.h"
#include "platform/ui/register_types.h"

namespace quorva::hosttest {

void RegisterScrollSnapTypes() {
  RegisterUiTypes();
  Register<CorvanelCustom>();
}

}  // namespace quorva::hosttest
