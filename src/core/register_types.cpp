#include "core/register_types.h"

#include "core/behaviour/memory_release_controller.h"
#include "core/behaviour/vop_data_property.h"
#include "core/bus/message_base.h"
#include "core/ui/loading_screen_manager.h"
#include "platform/animation/register_types.h"
#include "platform/audio/register_types.h"
#include "platform/physics/register_types.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/register_types.h"

namespace quorva::core {

void RegisterTypes() {
  RegisterRenderTypes();
  RegisterAudioTypes();
  RegisterAnimationTypes();
  RegisterPhysicsTypes();
  Register<MessageBase, LogManager, MemoryReleaseController, LoadingScreenManager>();
  Register<VOPGameObjectProperty, VOPObjectProperty, VOPStringProperty>();
}

}  // namespace quorva::core
