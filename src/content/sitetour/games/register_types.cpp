#include "content/sitetour/games/register_types.h"

#include "content/sitetour/games/ui/bugaksan_game_ui_controller.h"
#include "platform/reflect/type_builder.h"

namespace quorva::games {

void RegisterTypes() { Register<BugaksanGameUIController>(); }

}  // namespace quorva::games
