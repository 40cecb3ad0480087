#include "core/register_types.h"

#include "core/behaviour/memory_release_controller.h"
#include "core/behaviour/vop_data_property.h"
#include "core/bus/message_base.h"
#include "core/ui/loading_screen_manager.h"
#include "platform/reflect/type_builder.h"

namespace quorva::core {

void RegisterTypes() {
  Register<MessageBase, LogManager, MemoryReleaseController, LoadingScreenManager>();
  Register<VOPGameObjectProperty, VOPObjectProperty, VOPStringProperty>();
}

}  // namespace quorva::core
