/*
 * Registers the manipulation classes with the reflection system in one call, after the session
 * types they are used with.
 */
#include "ar/manipulation/register_types.h"

#include "ar/manipulation/manipulator_manager.h"
#include "ar/manipulation/map_manipulators.h"
#include "ar/manipulation/own_translation_manipulator.h"
#include "ar/manipulation/rotation_manipulators.h"
#include "ar/manipulation/touch_selection.h"
#include "ar/session/register_types.h"
#include "platform/reflect/type_builder.h"

namespace quorva::ar {

void RegisterManipulationTypes() {
  RegisterSessionTypes();
  // ManipulationModeManager, which is abstract, and the ElasticScaleManipulator template are not
  // listed; their fields are described in their own declarations.
  Register<MiniAnimal_ManipulatorMgr>();
  Register<ManipulationSystemCustom, QuorvaARManipulationManager, QuorvaAR_ManipulatorManager,
           QuorvaAR_ManipulatorManager_Animal>();
  Register<SelectionManipulatorForQuorvaAR, TranslationManipulatorForQuorvaAR, RotateManipulatorForQuorvaAR,
           ScaleManipulatorForQuorvaAR>();
  // The rotation and scale classes here extend ones registered just above, so a change to those
  // bases reaches the pets' rig too.
  Register<TranslationManipulatorForQuorvaAR_Old, RotateManipulatorForQuorvaAR_Old, ScaleManipulatorForQuorvaAR_Old>();
  Register<SelectionManipulatorCustom, TranslationManipulatorCustom, RotationManipulatorCustom,
           ScaleManipulatorCustom>();
  Register<TranslationManipulatorForARMap, RotateManipulatorForARMap, ScaleManipulatorForARMap,
           ElevationManipulatorForARMap>();
}

}  // namespace quorva::ar
