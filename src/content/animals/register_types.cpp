#include "content/animals/register_types.h"

#include "content/animals/costume/costume_records.h"
#include "content/animals/ik/ik_records.h"
#include "content/animals/ik/ik_virtual_target_manager.h"
#include "content/animals/motion/animation_setting_data.h"
#include "content/animals/pet/animal_manager.h"
#include "content/animals/spawning/animal_records.h"
#include "content/animals/speech/ment_records.h"
#include "core/register_types.h"
#include "platform/reflect/type_builder.h"

namespace quorva::animals {
namespace {

void RegisterRecords() {
  Register<AnimalVOPProperty, BaseAnimalVOPProperty, AnimalSpawnDataVOPProperty, AnimalMentVOPProperty>();
  Register<BaseAnimatorVOPProperty, AnimalAnimationVOPProperty, AnimalAnimationProperty, ExtraAnimationProperty>();
  Register<CostumeMeshObjVOPProperty, CostumeMaterialVOPProperty, CostumeTextureVOPProperty>();
  Register<AnimalMoveData, IKData, FSpineData>();
}

void RegisterComponents() { Register<AnimalManager, IKVirtualTargetManager>(); }

}  // namespace

void RegisterTypes() {
  core::RegisterTypes();
  RegisterRecords();
  RegisterComponents();
}

}  // namespace quorva::animals
