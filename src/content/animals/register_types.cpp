#include "content/animals/register_types.h"

#include "ar/manipulation/register_types.h"
#include "content/animals/costume/animal_costume_data_manager.h"
#include "content/animals/costume/body_mask.h"
#include "content/animals/effects/animation_effect_controller.h"
#include "content/animals/ik/ik_controllers.h"
#include "content/animals/ik/ik_records.h"
#include "content/animals/manipulation/animal_mode_managers.h"
#include "content/animals/motion/animal_animation_data_manager.h"
#include "content/animals/motion/animal_input_controller.h"
#include "content/animals/motion/summoned_animal_manager.h"
#include "content/animals/pet/animal_animation_controller.h"
#include "content/animals/pet/animal_move_controller.h"
#include "content/animals/props/animation_prop_controller.h"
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

void RegisterRecords() {
  Register<AnimalVOPProperty, BaseAnimalVOPProperty, AnimalSpawnDataVOPProperty, AnimalMentVOPProperty>();
  Register<BaseAnimatorVOPProperty, AnimalAnimationVOPProperty, AnimalAnimationProperty, ExtraAnimationProperty>();
  Register<CostumeMeshObjVOPProperty, CostumeMaterialVOPProperty, CostumeTextureVOPProperty>();
  Register<AnimalMoveData, IKData, FSpineData>();
}

void RegisterContent() {
  Register<AnimalContentManager, OldAnimalZooController, AnimalAnimationDataManager, AnimalCostumeDataManager,
           AnimalMentController, AnimalInputController, AnimalCommentManager>();
  Register<AnimalStickerMaker, AnimalMaskingMeshCreator, AnimalARTestManager>();
}

void RegisterAnimalParts() {
  Register<AnimalManager, AnimalAnimationController, AnimalMoveController, AnimalCostumeContainer>();
  Register<SummonedAnimalManager, SummonedAnimalManager_New, OldAnimalAnimationController, AnimalAudioController>();
  Register<AnimationEffectController, AnimationPropController>();
  Register<AnimalIKController, ModelIKController, ExternalIKController, IKVirtualTargetManager>();
}

}  // namespace

void RegisterTypes() {
  ar::RegisterManipulationTypes();
  RegisterRecords();
  RegisterContent();
  RegisterAnimalParts();
  Register<QuorvaARManipulationManagerForMiniAnimal, QuorvaARManipulationManager_Old>();
}

}  // namespace quorva::animals
