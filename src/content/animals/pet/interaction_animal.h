#pragma once

#include <string>

#include "content/animals/settings/animation_setting_data.h"

namespace quorva::animals {

class AnimalManager;

QUORVA_ENUM(ETouchState, NONE, DOWN, UP, DRAGGING);

/// Gets the name of a motion as its first clip begins.
using MotionListener = Callback<void(const std::string&)>;

/// The one entry to a spawned animal's motions and sounds. It sits on the animal's root, and is usable after `Init`.
class IInteractionAnimal {
 public:
  virtual ~IInteractionAnimal() = default;

  virtual void Init(const BaseAnimatorProperty& animatorProperty, const MotionList& animationSettingDatas,
                    const Action& onInitComplete, MotionListener onAnimStart) = 0;
  virtual void OnTouch(ETouchState touchState) = 0;
  virtual void Set_Animation(const Shared<AnimationSettingData>& settingData) = 0;
  virtual void Start_RandomAnimation() = 0;

  /// The user's choice, by the name of the package object: "pet_wave_01" selects the motion "wave".
  virtual void Start_Animation(const std::string& animationVopName) = 0;
  virtual void End_Animation() = 0;
  virtual void Set_IsRandomMotion(bool isRandomMotion) = 0;
  virtual void Confirm_RandomMotions() = 0;

  virtual Ref<SceneObject> animalObject() const = 0;

  /// A pet's facade; a zoo animal has none.
  virtual Ref<AnimalManager> AnimalMgr() const = 0;
  virtual void SetAnimalMgr(Ref<AnimalManager> manager) = 0;

  /// Known from `Init` on.
  virtual Ref<Animator> AnimalAnimator() const = 0;
  virtual void SetAnimalAnimator(Ref<Animator> animator) = 0;
};

}  // namespace quorva::animals
