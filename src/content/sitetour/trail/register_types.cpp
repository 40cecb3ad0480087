#include "content/sitetour/trail/register_types.h"

#include "content/sitetour/trail/animation/animation_event_controller.h"
#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "content/sitetour/trail/game/game_system.h"
#include "platform/reflect/type_builder.h"

namespace quorva::trail {

void RegisterTypes() {
  Register<BugaksanManager>();
  Register<GameSystem, Game_Entity, Com_ScoreProperty>();
  Register<AnimationEventController, AnimationEventCaller>();
}

}  // namespace quorva::trail
