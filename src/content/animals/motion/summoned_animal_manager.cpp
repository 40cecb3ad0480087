/*
 * Connects an animal's motion player and sound controller with the code that commands the animal.
 * Init finds both in the children, inactive ones included, and registers the motion sets, after
 * which requests are passed on to the player. It must run before motions are requested, since
 * Start_Animation uses the player unchecked.
 */
#include "content/animals/motion/summoned_animal_manager.h"

#include "ar/session/ar_camera_manager.h"
#include "platform/base/text.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"

namespace quorva::animals {

void InteractionAnimal::Init(const BaseAnimatorProperty& animatorProperty, const MotionList& animationSettingDatas,
                             const Action& onInitComplete, MotionListener onAnimStart) {
  if (!animationController) {
    animationController = GetComponentInChildren<IOldAnimalAnimationController>(Inactive::Include);
  }
  if (!animalAudioController) animalAudioController = GetComponentInChildren<IAnimalAudioController>(Inactive::Include);

  // The player reports its animator to this object inside Set_AnimatorController, so the link is
  // set first. The sets follow the controller, whose slots they need.
  animationController->InteractionAnimalManager = this;
  animationController->OnMotion = std::move(onAnimStart);
  animationController->Set_AnimatorController(animatorProperty.animatorController);
  for (const Shared<AnimationSettingData>& set : animationSettingDatas) Set_Animation(set);
  onInitComplete();
}

void InteractionAnimal::Set_Animation(const Shared<AnimationSettingData>& settingData) {
  if (animationController) animationController->Set_Animation(settingData);
  if (!animalAudioController) return;
  // Sounds are filed for the set's own clips only, not for those of its child animations.
  for (const AnimationInfo& info : settingData->animationInfos) {
    animalAudioController->Add_AudioClip(settingData->name, info);
  }
}

void InteractionAnimal::Start_Animation(const std::string& animationVopName) {
  const std::vector<std::string> pieces = Split(animationVopName, "_");
  // The motion is the second piece: "A_Walk" asks for "Walk", and a name without an underscore is
  // ignored.
  if (pieces.size() > 1) animationController->Start_Animation(pieces[1], false);
}

void SummonedAnimalManager::OnTouch(ETouchState touchState) {
  if (touchState != ETouchState::UP || !animationController) return;
  const std::optional<RaycastHit> hit =
      Physics::Raycast(ar::ARCameraManager::ARCamera()->ScreenPointToRay(Input::MousePosition()));
  // The ray may hit another animal; the motion still starts on this one.
  if (hit && hit->collider->GetComponentInParent<IInteractionAnimal>()) Start_RandomAnimation();
}

}  // namespace quorva::animals
