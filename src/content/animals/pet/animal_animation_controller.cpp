/*
 * Passes a pet's state to its animator as the State parameter and keeps the motion player in step,
 * so that the two do not drive the animator at once.
 */
#include "content/animals/pet/animal_animation_controller.h"

#include "content/animals/pet/motion_player.h"

namespace quorva::animals {

void AnimalAnimationController::Awake() {
  if (!m_cAnimalMgr) m_cAnimalMgr = GetComponentInParent<AnimalManager>();
  m_oldAnimationController = GetComponent<IOldAnimalAnimationController>();
  m_AnimalAnimator = GetComponent<Animator>();
}

void AnimalAnimationController::Set_AnimalAnimation(EAnimalAnimation animation) {
  constexpr float kGrabFadeSeconds = 0.3f;
  const bool grabbed = animation == EAnimalAnimation::Move_Control;

  // The player writes its end parameters before the state changes. On Idle the order is reversed:
  // the state is set first, then the player resumes its motion.
  if (grabbed && m_oldAnimationController) m_oldAnimationController->Start_MoveControl();
  m_AnimalAnimator->SetInteger("State", static_cast<int>(animation));
  if (grabbed) m_AnimalAnimator->CrossFade("Move_Control Start", kGrabFadeSeconds);
  if (animation == EAnimalAnimation::Idle && m_oldAnimationController) m_oldAnimationController->End_MoveControl();
}

}  // namespace quorva::animals
