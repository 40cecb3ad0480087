#pragma once

#include "platform/base/callback.h"
#include "platform/base/enum.h"
#include "platform/scene/transform.h"

namespace quorva {
class Animator;
}

/// What `AnimalManager` forwards to.
namespace quorva::animals {

/// The values of the animator's parameter "State".
QUORVA_ENUM(EAnimalAnimation, Idle, Sit, Move, JumpDown, JumpUp, Move_Control = 7);

/// A pet's animation control, as `AnimalManager` sees it: implemented by a component on the model, which the manager
/// holds weakly.
class IAnimationController {
 public:
  virtual ~IAnimationController() = default;

  virtual Ref<Animator> AnimalAnimator() const = 0;
  virtual void SetAnimalAnimator(Ref<Animator> animator) = 0;
  virtual void Set_AnimalAnimation(EAnimalAnimation animation) = 0;
  virtual void Set_AniamtionMoveSpeed(float speed) = 0;
  virtual int Get_AnimalAnimation() const = 0;
  virtual float Get_AnimationMoveSpeed() const = 0;
  virtual void Set_AnimationPlaySpeed(float speed) = 0;
  virtual float Get_AnimationPlaySpeed() const = 0;
  virtual void Set_TurnAnimationOn() = 0;
};

/// A pet's movement, as `AnimalManager` sees it: implemented by a component on the pet's root, which the manager holds
/// weakly.
class IAnimalMoveController {
 public:
  virtual ~IAnimalMoveController() = default;

  /// Whether it is on its way, or waiting for a target.
  virtual bool MoveStatus() const = 0;
  virtual void Start_MoveToPath() = 0;
  virtual void Stop_MoveToPath() = 0;
  virtual void AddWayPoint(Vec3 point) = 0;

  /// In each frame between reaching the move target and facing the look target; the angle is in degrees.
  Callback<void(bool lookingAtMoveTarget, float angle)> ArriveLookTargetAct;
  Action DestArriveAct;       ///< It has arrived, or finished turning.
  Action StartMoveToDestAct;  ///< It starts to move, or to turn.
  bool IsMoveable = true;     ///< False freezes the pose; the rest goes on.
};

/// A pet's inverse kinematics, as `AnimalManager` sees it: implemented by a component on the model, which the manager
/// holds weakly.
class IAnimalIKController {
 public:
  virtual ~IAnimalIKController() = default;

  /// The transform that carries the `IKVirtualTargetManager`.
  virtual Ref<Transform> VirtualTargetManager() const = 0;
  virtual void SetVirtualTargetManager(Ref<Transform> manager) = 0;
  /// The shadow plane of that manager; throws where the transform carries none.
  virtual Ref<SceneObject> ShadowPlane() const = 0;
  virtual void Start_IKSystem() = 0;
  virtual void Stop_IKSystem() = 0;
  virtual bool useIKSystem() const = 0;
};

}  // namespace quorva::animals
