#pragma once

#include "content/animals/pet/animal_manager.h"
#include "platform/animation/animator.h"

namespace quorva::animals {

class IOldAnimalAnimationController;

/// Maps a pet's state and speeds onto the parameters of the animator beside it.
/// It is part of the pet's model and goes with it; the animator and the manager that it refers to are the pet's too.
class AnimalAnimationController final : public Behaviour, public IAnimationController {
 public:
  Ref<Animator> AnimalAnimator() const override { return m_AnimalAnimator; }
  void SetAnimalAnimator(Ref<Animator> animator) override { m_AnimalAnimator = animator; }

  /// `Move_Control` also interrupts the motion player, and `Idle` lets it go on.
  void Set_AnimalAnimation(EAnimalAnimation animation) override;
  int Get_AnimalAnimation() const override { return m_AnimalAnimator->GetInteger("State"); }
  void Set_AniamtionMoveSpeed(float speed) override { m_AnimalAnimator->SetFloat("Speed", speed); }
  float Get_AnimationMoveSpeed() const override { return m_AnimalAnimator->GetFloat("Speed"); }
  void Set_AnimationPlaySpeed(float speed) override { m_AnimalAnimator->SetFloat("AnimationSpeed", speed); }
  float Get_AnimationPlaySpeed() const override { return m_AnimalAnimator->GetFloat("AnimationSpeed"); }
  void Set_TurnAnimationOn() override { m_AnimalAnimator->SetTrigger("Turn"); }

  // For authored animation events. The last three are accepted, and mean nothing.
  void Set_MoveBlockOn() { m_cAnimalMgr->bMoveBlock = true; }
  void Set_MoveBlockOff() { m_cAnimalMgr->bMoveBlock = false; }
  void Set_JumpBlockOn() { m_cAnimalMgr->bJumpBlock = true; }
  void Set_JumpBlockOff() { m_cAnimalMgr->bJumpBlock = false; }
  void Set_UseAnimationBoneOn() {}
  void Set_UseAnimationBoneOff() {}
  void StopAllEffect() {}

 private:
  void Awake() override;

  Ref<AnimalManager> m_cAnimalMgr;  ///< The parent's, unless authored.
  Ref<IOldAnimalAnimationController> m_oldAnimationController;
  Ref<Animator> m_AnimalAnimator;

  QUORVA_DESCRIBE(AnimalAnimationController, Behaviour, Fields(m_cAnimalMgr),
                  Methods(Set_MoveBlockOn, Set_MoveBlockOff, Set_JumpBlockOn, Set_JumpBlockOff, Set_UseAnimationBoneOn,
                          Set_UseAnimationBoneOff, StopAllEffect));
};

}  // namespace quorva::animals
