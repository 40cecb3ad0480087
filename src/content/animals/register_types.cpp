/*
 * Registers the animal module's types with the platform's reflection, in one call to
 * RegisterTypes. That function runs the AR manipulation registration first, then four local
 * helpers that group the types by role, and finally registers two manipulation managers itself.
 * Each type is a template argument, so a new one needs both its header included here and a place
 * in one of the lists.
 */
#include "content/animals/register_types.h"

#include "ar/manipulation/register_types.h"
#include "content/animals/costume/animal_costume_data_manager.h"
#include "content/animals/costume/body_mask.h"
#include "content/animals/effects/animal_effect_controller.h"
#include "content/animals/effects/animal_effect_offset.h"
#include "content/animals/effects/animation_effect_controller.h"
#include "content/animals/effects/balloons.h"
#include "content/animals/ik/ik_controllers.h"
#include "content/animals/ik/ik_records.h"
#include "content/animals/manipulation/animal_mode_managers.h"
#include "content/animals/motion/animal_animation_data_manager.h"
#include "content/animals/motion/animal_input_controller.h"
#include "content/animals/motion/authoring_records.h"
#include "content/animals/motion/summoned_animal_manager.h"
#include "content/animals/pet/animal_animation_controller.h"
#include "content/animals/pet/animal_move_controller.h"
#include "content/animals/props/animation_prop_controller.h"
#include "content/animals/props/control_objects.h"
#include "content/animals/scenery/movers.h"
#include "content/animals/scenery/narration.h"
#include "content/animals/scenery/quad_rect_transform.h"
#include "content/animals/scenery/rope_script.h"
#include "content/animals/spawning/animal_content_manager.h"
#include "content/animals/spawning/animal_sticker_maker.h"
#include "content/animals/spawning/old_animal_zoo_controller.h"
#include "content/animals/speech/animal_comment_manager.h"
#include "content/animals/speech/animal_ment_controller.h"
#include "platform/reflect/type_builder.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace quorva::animals {
namespace {

// Mostly data types, such as properties and tuning, as opposed to the behaviours that sit on an
// animal.
void RegisterRecords() {
  Register<AnimalVOPProperty, BaseAnimalVOPProperty, AnimalSpawnDataVOPProperty, AnimalMentVOPProperty>();
  Register<BaseAnimatorVOPProperty, AnimalAnimationVOPProperty, AnimalAnimationProperty, ExtraAnimationProperty>();
  Register<CostumeMeshObjVOPProperty, CostumeMaterialVOPProperty, CostumeTextureVOPProperty>();
  // AnimalMoveData is an asset rather than a component; AnimalMoveController reads its distances
  // and angle through the manager's MoveSettingData.
  Register<AnimalMoveData, IKData, FSpineData>();
  Register<EffectDatas, AnimalEffectProperty, AnimalEffectOffsetProperty, NewAnimationPropProperty,
           PropTextureProperty>();
  Register<AnimationDataExporter, PropAnimDataExporter, QuadAnimationMoveData>();
}

// Managers and controllers of the content as a whole, with the sticker and test helpers in a
// second call.
void RegisterContent() {
  Register<AnimalContentManager, OldAnimalZooController, AnimalAnimationDataManager, AnimalCostumeDataManager,
           AnimalMentController, AnimalInputController, AnimalCommentManager>();
  Register<AnimalStickerMaker, AnimalMaskingMeshCreator, AnimalARTestManager>();
}

// The parts that make up one animal, a line for each concern: the pet itself, summoned animals,
// effects, props and inverse kinematics.
void RegisterAnimalParts() {
  // AnimalMoveController is listed beside the AnimalManager that it looks up on its own object
  // when none is authored.
  Register<AnimalManager, AnimalAnimationController, AnimalMoveController, AnimalCostumeContainer>();
  Register<SummonedAnimalManager, SummonedAnimalManager_New, OldAnimalAnimationController, AnimalAudioController>();
  Register<AnimationEffectController, AnimalEffectController, AnimalEffectData, BalloonController, Ballon>();
  // AnimControlObject is attached in code, by AnimationPropController_Old as it wakes, and is
  // registered along with its owner. The records ControlObj and ObjectControlAnim have
  // descriptions of their own but are not listed; they are reached through the owner's
  // objectControlAnims field.
  Register<AnimationPropController, AnimationPropController_Old, AnimControlObject>();
  Register<AnimalIKController, ModelIKController, ExternalIKController, IKVirtualTargetManager>();
}

// Narration, sound events and moving scenery, which stand apart from the parts of an animal.
void RegisterScenery() {
  Register<NarraionMentUIController, NarrationScenarioContoller, SFXEventController>();
  Register<RopeScript, RotatePath, Rotation, PointLightController, QuadRectTransform>();
}

}  // namespace

// The entry point of this module's registration; the helpers above are local to this source and
// run through it alone.
void RegisterTypes() {
  ar::RegisterManipulationTypes();
  RegisterRecords();
  RegisterContent();
  RegisterAnimalParts();
  RegisterScenery();
  Register<QuorvaARManipulationManagerForMiniAnimal, QuorvaARManipulationManager_Old>();
}

}  // namespace quorva::animals
