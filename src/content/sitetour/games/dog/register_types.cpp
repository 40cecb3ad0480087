/*
 * Registers the dog practice's behaviours and its gauge record type with the type table; the disc
 * types and LandingTest arrive through the included headers.
 */
#include "content/sitetour/games/dog/register_types.h"

#include "content/sitetour/games/dog/military_dog_animation_controller.h"
#include "content/sitetour/games/dog/military_dog_content_manager.h"
#include "content/sitetour/games/dog/military_dog_ui_controller.h"
#include "platform/reflect/type_builder.h"

namespace quorva::games {

void RegisterDogTypes() {
  Register<MilitaryDogContentManager, MilitaryDogAnimationController, MilitaryDogUIController>();
  Register<DogPracticeScenarioController, DiscMoveController, DiscPathController, LandingTest>();
  Register<DogPracticeGaugeVOPProperty>();
}

}  // namespace quorva::games
