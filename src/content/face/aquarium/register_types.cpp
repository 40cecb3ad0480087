/*
 * Lists the aquarium's reflected types in one function: the plain records, then the property
 * classes that wrap them, then the components. A new type has to join one of these lists to be
 * registered with the rest.
 */
#include "content/face/aquarium/register_types.h"

#include "content/face/aquarium/animal_path_controller.h"
#include "content/face/aquarium/aqua_animal_animation_controller.h"
#include "content/face/aquarium/aqua_animal_manager.h"
#include "content/face/aquarium/aqua_animal_move_controller.h"
#include "content/face/aquarium/aqua_content_manager.h"
#include "content/face/aquarium/aqua_effect_controller.h"
#include "content/face/aquarium/aqua_face_tracking_manager.h"
#include "platform/reflect/type_builder.h"

namespace quorva::aquarium {

void RegisterTypes() {
  Register<AquaAnimalVOP, AquaAnimalMoveData, WaterEffectSounds, AquaEnvironmentObjectData>();
  Register<AquaAnimalVOPProperty, AquaAnimalMoveDataVOPProperty, AquaEnvironmentObjectVOPProperty>();
  // `AquaAnimal_MoveController` and `AquaAnimalMoveController` are two distinct types, and both
  // are needed here.
  Register<AquaAnimalManager, AquaAnimalAnimationController, AquaAnimal_MoveController, AquaAnimalMoveController>();
  Register<AquaContentManager, AquaEffectController, AquaFaceTrackingManager, AnimalPathController,
           PathTestController>();
}

}  // namespace quorva::aquarium
