#pragma once

#include "content/animals/animal_type.h"
#include "content/animals/pet/animal_move_data.h"
#include "content/animals/pet/controllers.h"
#include "platform/scene/behaviour.h"

namespace quorva::animals {

/// A pet's facade, on its root. It forwards to the move controller there, and to the animation and IK controllers on
/// the model. A command for a controller that the pet lacks does nothing.
/// Without authored move settings it makes default ones of its own when it wakes.
class AnimalManager final : public Behaviour {
 public:
  Ref<Transform> MoveTargetObj() const { return m_MoveTargetObj; }
  Ref<Transform> JumpTargetObj() const { return m_JumpTargetObj; }
  Ref<Transform> LookTargetObj() const { return m_LookTargetObj; }
  void Set_MoveTarget(Ref<Transform> target) { m_MoveTargetObj = target; }
  void Set_LookTarget(Ref<Transform> target) { m_LookTargetObj = target; }

  void Set_AnimalAnimation(EAnimalAnimation animation);
  void Set_AniamtionMoveSpeed(float speed);
  void Set_AnimationPlaySpeed(float speed);
  void Set_TurnAnimationOn();
  /// -1 without an animation controller.
  float Get_AnimationPlaySpeed() const { return m_cAnimationCtrl ? m_cAnimationCtrl->Get_AnimationPlaySpeed() : -1; }

  // These four throw without one.
  int Get_AnimalAnimation() const { return m_cAnimationCtrl->Get_AnimalAnimation(); }
  float Get_AnimationMoveSpeed() const { return m_cAnimationCtrl->Get_AnimationMoveSpeed(); }
  Ref<Animator> AnimalAnimator() const { return m_cAnimationCtrl->AnimalAnimator(); }
  void SetAnimalAnimator(Ref<Animator> animator) { m_cAnimationCtrl->SetAnimalAnimator(animator); }

  void Start_IKSystem();
  void Stop_IKSystem();
  bool Get_IKSystemStatus() const { return m_cIKCtrl && m_cIKCtrl->useIKSystem(); }
  void Hide_ShadowPlane();

  void Start_MoveToPath();
  void Stop_MoveToPath();
  bool Get_MoveStatus() const { return m_cMoveCtrl && m_cMoveCtrl->MoveStatus(); }
  void Set_Moveable(bool moveable);
  void AddWayPoint(Vec3 point);

  AssetRef<AnimalMoveData> MoveSettingData;  ///< The defaults, unless authored.
  EAnimalType MyAnimalType{};
  Ref<SceneObject> Animal;         ///< The model; the first child, unless authored.
  bool bLookAtMoveTarget = false;  ///< It looks where it is going, and not at the look target.
  bool bMoveBlock = false;
  bool bJumpBlock = true;
  bool bUseAnimBone = false;  ///< The playing clip wants the bones to itself, so the IK fades out.

 private:
  void Awake() override;

  Ref<IAnimalIKController> m_cIKCtrl;
  Ref<IAnimalMoveController> m_cMoveCtrl;
  Ref<IAnimationController> m_cAnimationCtrl;
  Ref<Transform> m_MoveTargetObj;
  Ref<Transform> m_JumpTargetObj;
  Ref<Transform> m_LookTargetObj;

  QUORVA_DESCRIBE(AnimalManager, Behaviour,
                  Fields(MoveSettingData, MyAnimalType, Animal, bLookAtMoveTarget, bMoveBlock, bJumpBlock, bUseAnimBone,
                         m_MoveTargetObj, m_JumpTargetObj, m_LookTargetObj));
};

}  // namespace quorva::animals
