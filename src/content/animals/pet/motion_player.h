#pragma once

#include <string>

#include "content/animals/pet/interaction_animal.h"

namespace quorva::animals {

/// The values of the animator's parameter "FallingState".
QUORVA_ENUM(EAnimalFallingState, NONE, IDLE, FALLING, LANDING);

/// A player of motion sets: implemented by `OldAnimalAnimationController`, a component beside the animal's model,
/// which the pet's animation controller and the summoned animal hold weakly.
class IOldAnimalAnimationController {
 public:
  virtual ~IOldAnimalAnimationController() = default;

  /// Comes before all else.
  virtual void Set_AnimatorController(const AssetRef<AnimatorController>& baseController) = 0;

  /// Registers a set, unless one of that name is known.
  virtual void Set_Animation(const Shared<AnimationSettingData>& settingData) = 0;
  virtual bool IsContainsAnim(const std::string& animationName) const = 0;
  virtual void Start_FallingAnimation(EAnimalFallingState state) = 0;

  /// Puts the `isTrigger` sets registered so far into the random pool.
  virtual void Confirm_RandomAnimation() = 0;

  /// Unless a set is playing. None repeats until all have been played.
  virtual void Start_RandomAnimation() = 0;

  /// A playing set is ended first. The user's choice toggles: made again, it is cancelled, and the host is told.
  virtual void Start_Animation(const std::string& animationName, bool isRandom) = 0;
  virtual void End_Animation() = 0;

  /// Between these the user is dragging the animal, and starts are dropped.
  virtual void Start_MoveControl() = 0;
  virtual void End_MoveControl() = 0;

  MotionListener OnMotion;
  bool IsRandomMotion = false;  ///< Whether idle time is filled with random motions.
  Ref<IInteractionAnimal> InteractionAnimalManager;
};

}  // namespace quorva::animals
